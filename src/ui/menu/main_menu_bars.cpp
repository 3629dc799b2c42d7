// The top bar, and the tab bar with its badges.

#include "data/data_manager.h"
#include "shell/ui_helpers.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/menu_views.h"

namespace duskwend {
namespace {

using SCREEN_TYPE = GS_MainMenu::SCREEN_TYPE;

// Paths below the tab bar. These two have names because the badge code looks the same buttons up
// again.
constexpr std::string_view k_HouseButton = "dummy/dummy_house/btn_house";
constexpr std::string_view k_TroopButton = "dummy/dummy_troop/btn_troop";

// Pairs each tab with its button. A tab left out of this table would never be highlighted.
constexpr std::pair<SCREEN_TYPE, std::string_view> k_TabButtons[] = {
    {SCREEN_TYPE::SHOP, "dummy/dummy_shop/btn_shop"},       {SCREEN_TYPE::HOUSE, k_HouseButton},
    {SCREEN_TYPE::BATTLE, "dummy/dummy_battle/btn_battle"}, {SCREEN_TYPE::TROOP, k_TroopButton},
    {SCREEN_TYPE::CLAN, "dummy/dummy_clan/btn_clan"},
};

// Both badges exist under each look of a button, "dummy_on" and "dummy_off", and are looked up
// from there.
constexpr std::string_view k_NewBadge = "icon_notification_bg_new";
constexpr std::string_view k_UpgradeBadge = "icon_notification_bg_upgrade";

/// An egg that could start hatching comes first; otherwise the badge counts what waits to be collected.
void f_DrawHouseBadges(NodeRef look) {
    using enum USER_SLOT_STATE;
    cDataManager& data = *cDataManager::Instance();
    cUserSlotDataManager& slots = data.m_UserSlotDataManager;

    // Only one egg is treated as hatching at a time, so a waiting egg counts only while no slot is
    // hatching.
    const bool canStartEgg =
        slots.f_Public_HasSlotState(S2_EGG_IS_WAITING_TO_HATCH) && !slots.f_Public_HasSlotState(S3_EGG_IS_HATCHING);
    // The free egg adds one as soon as its waiting time is over.
    const int freeEggs = data.m_FreeEggManager.m_TimeHandler._isWaitingTime() ? 0 : 1;
    const int hatchedEggs = static_cast<int>(
        std::ranges::count(slots.f_Public_GetAllEggs(), S4_EGG_IS_WAITING_TO_OPEN, &cUserSlotData::m_SlotState));
    const int toCollect = data.m_NotificationManager._countClaimAchievement() + freeEggs + hatchedEggs;

    f_SetActive(look, k_NewBadge, canStartEgg);
    // With two achievements to claim, a free egg and one hatched egg the count is 4, but it is
    // drawn as 0 while an egg could start hatching, so the two badges do not compete.
    f_DrawBadge(look->find(k_UpgradeBadge), canStartEgg ? 0 : toCollect);
}

void f_DrawTroopBadges(NodeRef look) {
    cNotificationManager& notices = cDataManager::Instance()->m_NotificationManager;
    const int newCards = notices._countTroopNew();
    f_DrawBadge(look->find(k_NewBadge), newCards);
    // New cards take precedence: 3 new and 5 upgradable cards give 3 on the first badge and 0 on
    // the second.
    f_DrawBadge(look->find(k_UpgradeBadge), newCards > 0 ? 0 : notices._countTroopUpgrade());
}

}  // namespace

void GS_MainMenu::f_Private_TopMenu_Fill() {
    const cDataManager& data = *cDataManager::Instance();
    const cUserAccountManager& account = data.m_UserAccountManager;
    f_SetText(m_GUITopMenu, m_GoldCounter.m_TextPath, data._totalGold());
    f_SetText(m_GUITopMenu, m_GemCounter.m_TextPath, data._totalGem());
    // The stored level counts from zero, so level 0 is shown as 1.
    f_SetText(m_GUITopMenu, "exp/bar/icon/txt_value", account._currentLevel() + 1);
    f_SetText(m_GUITopMenu, "exp/bar/txt_value",
              fmt::format("{}/{}", account._currentEXP(), account._currentUserAccountUpgradeInfo().m_ExpToNextLevel));
    f_SetSlider(m_GUITopMenu, "exp/bar/slider", account._sliderValue());
}

void GS_MainMenu::f_Private_BottomMenu_Highlight() {
    // Without a current screen the shop button is the one highlighted.
    const SCREEN_TYPE shown = m_CurrentScreenType == SCREEN_TYPE::NO_SCREEN ? SCREEN_TYPE::SHOP : m_CurrentScreenType;
    for (const auto& [screen, path] : k_TabButtons) {
        const NodeRef button = m_GUIBottomMenu->find(path);
        // Both looks are set on every pass, so each button shows exactly one of them whatever it
        // showed before.
        f_SetActive(button, "dummy_on", screen == shown);
        f_SetActive(button, "dummy_off", screen != shown);
    }
}

void GS_MainMenu::f_Private_BottomMenu_RefreshNotification() {
    // Chooses the look from the current screen, not from what is active, so it does not depend on
    // the highlight having been drawn first. On the house tab, the house badges go to "dummy_on"
    // and the troop badges to "dummy_off". The hidden look keeps its old badges, so this has to
    // run again after each change of tab, as f_Public_RefreshData does.
    const auto visibleLook = [this](std::string_view button, SCREEN_TYPE screen) {
        return m_GUIBottomMenu->find(button)->find(m_CurrentScreenType == screen ? "dummy_on" : "dummy_off");
    };
    f_DrawHouseBadges(visibleLook(k_HouseButton, SCREEN_TYPE::HOUSE));
    f_DrawTroopBadges(visibleLook(k_TroopButton, SCREEN_TYPE::TROOP));
}

}  // namespace duskwend
