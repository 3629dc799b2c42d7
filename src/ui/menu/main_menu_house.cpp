// The house tab: the egg slots, the free egg and the account panel.

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "shell/convertor.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

using enum USER_SLOT_STATE;

// Both the full redraw and the time update set this bar, so the path is kept in one place.
constexpr std::string_view k_FreeEggBar = "bg_free_egg/bar_time/bar/slider";

/// A slot has one button per state, of which only the current one shows.
NodeRef f_SlotButton(NodeRef house, int slot, USER_SLOT_STATE state) {
    return house->find(fmt::format("bg_eggs/egg{}/btn_egg_state{}", slot, static_cast<int>(state)));
}

// Turns the time left into the part already waited: with 100 seconds in total and 25 left,
// f_FillRatio gets 75 and 100.
float f_Elapsed(const cTimeHandler& timer) {
    const float total = timer.f_Public_TotalWaitingTime();
    return f_FillRatio(total - timer.f_Public_GetRemainWaitingTime(), total);
}

/// The slot whose egg the egg dialog shows; null when the dialog is closed or the egg is gone.
const cUserSlotData* f_PreviewedSlot(cDialogController& dialogs, cUserSlotDataManager& slots) {
    // The dialog's arguments are read only once it is known to be open. The first one is the egg's
    // key, by which the slot is looked up afresh, so a change of slots since the dialog opened is
    // noticed.
    if (!dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::EGG_INFO)) return nullptr;
    return slots.f_Public_GetEggInfo_UseEggKey(
        dialogs.f_Public_GetDialogArgumentsType(DIALOG_TYPE::EGG_INFO)[0]._string());
}

}  // namespace

void GS_MainMenu::f_Private_House_FillAll() {
    // Each part redraws from the managers' current data and does not depend on the others having
    // run.
    f_Private_House_FillSlotData();
    f_Private_House_FillAccountData();
    f_Private_House_FillFreeEgg();
    f_Private_House_FillAchievementNotification();
}

void GS_MainMenu::f_Private_House_FillSlotData() {
    // Asked once for all the slots, because a waiting egg's badge depends on what the other slots
    // are doing.
    const bool isAnyHatching = m_UserSlotDataManager->f_Public_HasSlotState(S3_EGG_IS_HATCHING);
    // The index serves both as the place in the egg list and as the number in the node names, so
    // the list must hold at least m_TotalSlots entries.
    for (int index = 0; index < cUserSlotDataManager::m_TotalSlots; ++index) {
        const cUserSlotData& slot = m_UserSlotDataManager->f_Public_GetAllEggs()[index];
        for (const USER_SLOT_STATE state :
             {S1_NO_EGG, S2_EGG_IS_WAITING_TO_HATCH, S3_EGG_IS_HATCHING, S4_EGG_IS_WAITING_TO_OPEN, S5_SLOT_FOR_SELL}) {
            // Sets all five buttons, not just the new one, so the button of the slot's former
            // state goes away.
            f_SlotButton(m_GUIHouse, index, state)->setActive(state == slot.m_SlotState);
        }
        // These two states have no egg, so there is no picture to look up.
        if (slot.m_SlotState == S1_NO_EGG || slot.m_SlotState == S5_SLOT_FOR_SELL) continue;

        const NodeRef button = f_SlotButton(m_GUIHouse, index, slot.m_SlotState);
        f_SetSprite(button, "icon_egg", cConvertor::f_Convert_EggID_To_Prefabname(slot.m_EggID));
        // The badge invites the player to start hatching, so it is hidden while any slot is
        // hatching. With slot 0 hatching and slot 1 waiting, slot 1 shows none.
        if (slot.m_SlotState == S2_EGG_IS_WAITING_TO_HATCH) f_SetActive(button, "icon_notification_bg", !isAnyHatching);
    }
    // Writes the clock at once, so that a button just switched on does not show an old time until
    // the next update.
    f_Private_House_UpdateChestTime();
}

void GS_MainMenu::f_Private_House_FillAccountData() {
    f_DrawPlayerPanel(m_GUIHouse);
}

void GS_MainMenu::f_Private_House_FillFreeEgg() {
    const cTimeHandler& timer = cDataManager::Instance()->m_FreeEggManager.m_TimeHandler;
    // The closed picture with its clock and the open button exclude each other, and both follow
    // from whether the timer is still waiting.
    const bool isReady = !timer._isWaitingTime();
    f_SetActive(m_GUIHouse, "bg_free_egg/free_egg_off", !isReady);
    f_SetActive(m_GUIHouse, "bg_free_egg/bar_time/icon", !isReady);
    f_SetActive(m_GUIHouse, "bg_free_egg/btn_open_free_egg", isReady);
    // A ready egg gets a full bar here, because the update below returns early when no time is
    // left and would leave the bar as it was.
    f_SetSlider(m_GUIHouse, k_FreeEggBar, isReady ? 1 : f_Elapsed(timer));
    f_Private_House_UpdateFreeEggTime();
}

void GS_MainMenu::f_Private_House_FillAchievementNotification() {
    f_DrawBadge(m_GUIHouse->find("dummy_top/btn_achievement/icon_notification_bg"),
                cDataManager::Instance()->m_NotificationManager._countClaimAchievement());
}

void GS_MainMenu::f_Private_House_UpdateChestTime() {
    const auto& slots = m_UserSlotDataManager->f_Public_GetAllEggs();
    // Picks the slot by its running timer and not by its state. The search stops at the first one,
    // so one clock is updated per call.
    const auto hatching = std::ranges::find_if(slots, &cTimeHandler::_isWaitingTime, &cUserSlotData::m_TimeHandler);
    if (hatching == slots.end()) return;
    const float remaining = hatching->m_TimeHandler.f_Public_GetRemainWaitingTime();
    // At zero the last text stays. This function does not change the slot's button; that happens
    // when the slots are filled again.
    if (remaining <= 0) return;
    // The iterator's distance from the start is the slot number that f_SlotButton puts into the
    // path.
    const NodeRef button = f_SlotButton(m_GUIHouse, static_cast<int>(hatching - slots.begin()), S3_EGG_IS_HATCHING);
    f_SetText(button, "bg_clock/txt_value", f_TimeText(remaining));
}

void GS_MainMenu::f_Private_House_UpdateFreeEggTime() {
    const cTimeHandler& timer = cDataManager::Instance()->m_FreeEggManager.m_TimeHandler;
    const float remaining = timer.f_Public_GetRemainWaitingTime();
    // Once the time is up, neither the text nor the bar changes here; f_Private_House_FillFreeEgg
    // is what switches to the open button.
    if (remaining <= 0) return;
    f_SetText(m_GUIHouse, "bg_free_egg/bar_time/icon/txt_value", f_TimeText(remaining));
    f_SetSlider(m_GUIHouse, k_FreeEggBar, f_Elapsed(timer));
}

void GS_MainMenu::f_Private_House_ChestStateClick(NodeRef btnGO) {
    // The parent's name gives the slot and the button's own name the state, the reverse of
    // f_SlotButton: in egg2, btn_egg_state3 means slot 2 and state 3.
    const cUserSlotData* slot = m_UserSlotDataManager->f_Public_GetEggInfo(f_NumberInName(*btnGO->parent()));
    if (!slot) return;
    auto& requests = *cNetworkMasterServerRequestPackageHandler::Instance();
    switch (static_cast<USER_SLOT_STATE>(f_NumberInName(*btnGO))) {
        case S2_EGG_IS_WAITING_TO_HATCH:
        // Waiting and hatching eggs share one request, which asks to see the contents and opens
        // nothing.
        case S3_EGG_IS_HATCHING: return requests.f_Public_ClientRequest_ViewChestReward(slot->m_EggID, slot->m_EggKey);
        case S4_EGG_IS_WAITING_TO_OPEN: return requests.f_Public_ClientRequest_OpenChest(slot->m_EggID, slot->m_EggKey);
        default: return;
    }
}

void GS_MainMenu::f_Private_House_ChestUnlock() {
    // The egg may have gone while the dialog was open. Then no request is sent, but the dialog
    // still closes below.
    if (const cUserSlotData* slot = f_PreviewedSlot(*m_DialogController, *m_UserSlotDataManager)) {
        auto& requests = *cNetworkMasterServerRequestPackageHandler::Instance();
        requests.f_Public_ClientRequest_UnlockChest(slot->m_EggID, slot->m_EggKey);
    }
    // Comes last, because the egg's key is read from the dialog's arguments and could not be found
    // once the dialog was removed.
    m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::EGG_INFO);
}

void GS_MainMenu::f_Private_House_ChestOpenNow() {
    // Follows the same steps as f_Private_House_ChestUnlock, but asks the server to open the egg
    // for rubies instead of starting its wait.
    if (const cUserSlotData* slot = f_PreviewedSlot(*m_DialogController, *m_UserSlotDataManager)) {
        auto& requests = *cNetworkMasterServerRequestPackageHandler::Instance();
        requests.f_Public_ClientRequest_OpenChestUseRuby(slot->m_EggID, slot->m_EggKey);
    }
    m_DialogController->f_Public_RemoveDialog(DIALOG_TYPE::EGG_INFO);
}

void GS_MainMenu::f_Public_House_ViewEggInfo(const Json& node, const std::string& eggKey) {
    m_DialogController->f_Public_ShowDialog_EggInfo(node, eggKey);
}

void GS_MainMenu::f_Public_House_UnlockChest(const std::string& /*eggKey*/) {
    f_Private_House_EggsChanged();
}

void GS_MainMenu::f_Public_House_OpenEgg(const Json& node, const std::string& /*chestKey*/) {
    // The slots and badges are brought up to date before the overlay is set up from the reply.
    f_Private_House_EggsChanged();
    f_Private_OpenEgg_Open(node);
}

void GS_MainMenu::f_Public_House_NotEnoughRubyToSkipTimeUnlockingEgg() {
    m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::BUY_MORE_RESOURCE);
}

void GS_MainMenu::f_Public_House_OpenEggFree(const Json& node) {
    f_Private_OpenEgg_Open(node);
    f_Private_House_EggsChanged();
}

void GS_MainMenu::f_Public_House_BreakingEggDone() {
    f_Private_House_EggsChanged();
}

void GS_MainMenu::f_Public_House_FreeEggDone() {
    f_Private_House_EggsChanged();
}

void GS_MainMenu::f_Private_House_EggsChanged() {
    // The house is redrawn only while it is the current screen. The bottom menu's badges are
    // refreshed on any tab, since the reply may come after the player has moved on.
    if (m_CurrentScreenType == SCREEN_TYPE::HOUSE) {
        f_Private_House_FillSlotData();
        f_Private_House_FillFreeEgg();
    }
    f_Private_BottomMenu_RefreshNotification();
}

}  // namespace duskwend
