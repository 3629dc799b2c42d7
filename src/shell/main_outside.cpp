// What the root tells the world outside the game: reminders for an absent player, and analytics events.

#include "shell/main.h"

#include "data/data_manager.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "shell/language_controller.h"

namespace duskwend {
namespace {

using platform::Analytics;
using platform::Notifications;

constexpr const char* k_NotificationTitle = "Brisken Klomar: Duskwend";
constexpr float k_HatchReminderSeconds = 300;
constexpr float k_ComeBackSeconds = 12 * 60 * 60;

/// The eggs that announce their hatching, by egg id.
constexpr std::pair<int, const char*> k_EggReadyTexts[] = {
    {7, "txt_noti_blue_egg"},    {8, "txt_noti_green_egg"}, {9, "txt_noti_brown_egg"},
    {10, "txt_noti_purple_egg"}, {11, "txt_noti_red_egg"},
};

// The text is looked up when the reminder is scheduled, not when it shows.
void f_Schedule(float delaySeconds, std::string_view textID) {
    world().service<Notifications>().schedule({delaySeconds, k_NotificationTitle, f_Localised(textID)});
}

// An egg ID that is not in the table, or a wait that is already over, schedules nothing. Egg 8
// with 90 seconds left gets txt_noti_green_egg in 90 seconds.
void f_ScheduleEggReady(const cUserSlotData& slot) {
    const float remaining = slot.m_TimeHandler.f_Public_GetRemainWaitingTime();
    for (const auto& [eggID, textID] : k_EggReadyTexts) {
        if (eggID == slot.m_EggID && remaining > 0) f_Schedule(remaining, textID);
    }
}

}  // namespace

void cMain::f_Private_CheckNotification() {
    if (m_IsPause) {
        f_Public_CreateNotification();
    } else {
        f_Public_CancelNotification();
    }
}

void cMain::f_Public_CreateNotification() {
    // Loss of focus and a pause both end up in onApplicationPause, so this can be asked for twice
    // in a row. The flag keeps the second call from doubling every reminder until
    // f_Public_CancelNotification clears it.
    if (m_DetailState != DETAIL_STATE::IN_SCENE || m_IsCreatedNotification) return;
    m_IsCreatedNotification = true;

    const cTimeHandler& freeEgg = cDataManager::Instance()->m_FreeEggManager.m_TimeHandler;
    if (freeEgg._isWaitingTime()) f_Schedule(freeEgg.f_Public_GetRemainWaitingTime(), "txt_noti_free_egg");

    cUserSlotDataManager& slots = cDataManager::Instance()->m_UserSlotDataManager;
    for (const cUserSlotData& slot : slots.f_Public_GetAllEggs()) f_ScheduleEggReady(slot);
    // One hatching egg is enough to drop this reminder, even when other eggs still wait in their
    // slots.
    if (slots.f_Public_HasSlotState(USER_SLOT_STATE::S2_EGG_IS_WAITING_TO_HATCH) &&
        !slots.f_Public_HasSlotState(USER_SLOT_STATE::S3_EGG_IS_HATCHING)) {
        f_Schedule(k_HatchReminderSeconds, "txt_noti_forget_to_hatch");
    }
    f_Schedule(k_ComeBackSeconds, "txt_noti_3days");
}

// Clearing the flag lets the next pause schedule again, with the waiting times as they are then.
// Unlike the creation, this works in every start-up state.
void cMain::f_Public_CancelNotification() {
    world().service<Notifications>().cancelAll();
    m_IsCreatedNotification = false;
}

void cMain::f_Public_LogEvent_Common(std::string_view eventString) {
    world().service<Analytics>().logEvent(eventString, {});
}

// Sends one event for each card of the two selected decks, characters first and then spells.
void cMain::f_Public_LogEvent_AllCards(LOG_CARD_TYPE logCardType) {
    // Indexed by the value of LOG_CARD_TYPE, so the order must match the enum: PICK is 0, WIN is 1
    // and LOSE is 2. A new enumerator needs its text here too.
    constexpr const char* k_Brands[] = {"PICK", "WIN", "LOSE"};
    const std::string brand = k_Brands[static_cast<int>(logCardType)];
    cCardManager& cards = cDataManager::Instance()->m_CardManager;
    for (const cCardTotalDataManager* deck : {&cards._selectedCharCards(), &cards._selectedSpellCards()}) {
        for (const CARD_TOTAL_DATA& card : deck->f_Public_GetAllCards()) {
            world().service<Analytics>().logEvent(
                Analytics::kSelectContent,
                {{Analytics::kItemBrand, brand}, {Analytics::kItemId, card.m_CardID._memberName()}});
        }
    }
}

}  // namespace duskwend
