/*
 * Runs the frame of the main menu: start-up, switching tabs, redrawing and the back key. The
 * current screen type decides which tab is filled and which countdowns run, so it is set before
 * any refresh. Start-up picks a tab from the tutorial step and from whether the player comes back
 * from a battle, then lets the tutorial go on unless a dialog is open. Once the menu is unloading,
 * a flag stops the periodic updates and the back key.
 */
#include "ui/menu/main_menu.h"

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "shell/sound_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using SCREEN_TYPE = GS_MainMenu::SCREEN_TYPE;

constexpr float k_AchievementsDelay = 2;
constexpr float k_FirstSignInDelay = 0.3f;

/// At these steps the hand points into the dialog, and nothing would bring it back once closed.
bool f_IsTutorialHolding(DIALOG_TYPE dialog) {
    using enum TUTORIAL_STEPS;
    const cTutorialController& tutorial = *cTutorialController::Instance();
    // Asked first, so that the current step no longer matters once the tutorial is done.
    if (tutorial._isDoneAll()) return false;
    switch (tutorial._currentTutorialStep()) {
        case STEP12_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME1:
        case STEP29_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME2: return dialog == DIALOG_TYPE::EGG_INFO;
        case STEP16_MAINMENU_CLICK_UPGRAPE_BUTTON: return dialog == DIALOG_TYPE::CARD_INFO;
        default: return false;
    }
}

}  // namespace

void GS_MainMenu::configure(Fields& fields) {
    // Each key has to match the field name in the scene's data. The roots bound here are
    // dereferenced later without a check.
    fields.read("m_GUIBattle", m_GUIBattle);
    fields.read("m_GUITroop", m_GUITroop);
    fields.read("m_GUIClan", m_GUIClan);
    fields.read("m_GUIShop", m_GUIShop);
    fields.read("m_GUIHouse", m_GUIHouse);
    fields.read("m_GUITopMenu", m_GUITopMenu);
    fields.read("m_GUIBottomMenu", m_GUIBottomMenu);
    fields.read("m_GUIOpenEgg", m_GUIOpenEgg);
    fields.read("m_GUISearchingGO", m_GUISearchingGO);
    fields.read("m_Card_Found_Prefab", m_Card_Found_Prefab);
    fields.read("m_Card_Locked_Prefab", m_Card_Locked_Prefab);
    fields.read("m_Card_Selected_Battle_Prefab", m_Card_Selected_Battle_Prefab);
    fields.read("m_Card_Found_Parent_Transform", m_Card_Found_Parent_Transform);
    fields.read("m_Card_Locked_Parent_Transform", m_Card_Locked_Parent_Transform);
    fields.read("m_Card_Selected_Battle_Parent_Transform", m_Card_Selected_Battle_Parent_Transform);
}

void GS_MainMenu::awake() {
    cDataManager& data = *cDataManager::Instance();
    // These point into the data hub, which owns the managers. start() already uses the dialog
    // controller, so awake() has to come first.
    m_CardManager = &data.m_CardManager;
    m_ResourceUpgradeManager = &data.m_CardResourceUpgradeManager;
    m_UserSlotDataManager = &data.m_UserSlotDataManager;
    m_DialogController = cDialogController::Instance();
}

void GS_MainMenu::start() {
    cDataManager& data = *cDataManager::Instance();
    // Kept in a local for the checks below, while the hub's own flag stays set until
    // f_Private_FirstScreen has read it too.
    const bool isBackFromBattle = data._isBackMainMenuScreen();

    // Ahead of the requests below, which then go with the token that its login brings.
    startRoutine(f_Coroutine_CatchUpWithLostBattle(), "f_Coroutine_CatchUpWithLostBattle");
    if (isBackFromBattle && cTutorialController::Instance()->_isDoneAll()) {
        cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_GetDailyQuest();
        after("f_Invoke_Achievements", k_AchievementsDelay, [this] { f_Invoke_Achievements(); });
    }
    f_Private_ChangeScreen(f_Private_FirstScreen());
    // Has to come before the tutorial call, which does nothing while a dialog is open, so the rank
    // news is not covered by a hint. Clearing the flag keeps the dialog from showing again on the
    // next return.
    if (isBackFromBattle && data._isRankUp()) {
        m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::RANK_INFO);
        data.set_isRankUp(false);
    }
    f_Private_Tutorial_FillTutorial();
    f_Private_Social_ResumeLinks();

    // Cleared only now, because choosing the first screen depends on it. Cleared earlier, a player
    // back from battle would land on the house tab.
    data.set_isBackMainMenuScreen(false);
    cSoundController::Instance()->f_Public_PlaySound("mm_theme");
}

SCREEN_TYPE GS_MainMenu::f_Private_FirstScreen() const {
    using enum TUTORIAL_STEPS;
    const cTutorialController& tutorial = *cTutorialController::Instance();
    // Back from a battle gives the battle tab, and any other entry the house tab.
    const SCREEN_TYPE usual =
        cDataManager::Instance()->_isBackMainMenuScreen() ? SCREEN_TYPE::BATTLE : SCREEN_TYPE::HOUSE;
    if (tutorial._isDoneAll()) return usual;

    // The tab on which the step after the current one takes place.
    switch (tutorial._currentTutorialStep()) {
        // For example, a player who left at step 12 starts on the house tab, and one who left at
        // step 14 on the troop tab.
        case STEP10_MAINMENU_CLICK_INVENTORY_TAB_TIME1:
        case STEP12_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME1:
        case STEP27_MAINMENU_CLICK_INVENTORY_TAB_TIME2:
        case STEP29_MAINMENU_CLICK_HATCH_AT_DIALOG_TIME2: return SCREEN_TYPE::HOUSE;
        case STEP14_MAINMENU_CLICK_ARMY_TAB_TIME1:
        case STEP16_MAINMENU_CLICK_UPGRAPE_BUTTON:
        case STEP17_MAINMENU_CLICK_CHUNRIDER_INTRODUCE_AND_SELECT:
        case STEP31_MAINMENU_CLICK_ARMY_TAB_TIME2: return SCREEN_TYPE::TROOP;
        case DONE_FIRST_STEP:
        case DONE_SECOND_STEP_BUT_NOT_TAKE_EGG: return usual;
        default: return SCREEN_TYPE::BATTLE;
    }
}

void GS_MainMenu::fixedUpdate() {
    if (m_IsChangingScene) return;
    // The egg countdowns are drawn on the house tab alone, while dialogs are updated on every tab.
    if (m_CurrentScreenType == SCREEN_TYPE::HOUSE) {
        f_Private_House_UpdateChestTime();
        f_Private_House_UpdateFreeEggTime();
    }
    m_DialogController->f_Update();
}

void GS_MainMenu::f_Unload() {
    m_IsChangingScene = true;
    cSoundController::Instance()->f_Public_StopAllSoundAndMusic();
}

NodeRef GS_MainMenu::f_Private_ScreenRoot(SCREEN_TYPE screenType) const {
    switch (screenType) {
        case SCREEN_TYPE::BATTLE: return m_GUIBattle;
        case SCREEN_TYPE::TROOP: return m_GUITroop;
        case SCREEN_TYPE::CLAN: return m_GUIClan;
        case SCREEN_TYPE::SHOP: return m_GUIShop;
        case SCREEN_TYPE::HOUSE: return m_GUIHouse;
        case SCREEN_TYPE::NO_SCREEN: break;
    }
    // NO_SCREEN yields an empty reference, which f_Private_ChangeScreen tests before activating
    // anything.
    return {};
}

// Hides all five roots, then fills the new tab while it is still hidden and shows it last. The
// type must be stored before the refresh, which uses it to choose the tab to fill and the button
// to highlight.
void GS_MainMenu::f_Private_ChangeScreen(SCREEN_TYPE screenType) {
    for (const NodeRef& root : {m_GUIBattle, m_GUITroop, m_GUIClan, m_GUIShop, m_GUIHouse}) root->setActive(false);
    m_CurrentScreenType = screenType;
    f_Public_RefreshData();
    if (const NodeRef root = f_Private_ScreenRoot(screenType)) root->setActive(true);
}

void GS_MainMenu::f_Public_RefreshData() {
    f_Private_TopMenu_Fill();
    f_Private_BottomMenu_Highlight();
    f_Private_BottomMenu_RefreshNotification();
    // Done whatever the tab, since the card dialog lies over the tabs and would otherwise keep old
    // numbers.
    m_DialogController->f_Public_RefreshDialog_CardInfo();
    switch (m_CurrentScreenType) {
        case SCREEN_TYPE::BATTLE: return f_Private_Battle_FillAll();
        case SCREEN_TYPE::TROOP: return f_Troop_Private_FillAll();
        case SCREEN_TYPE::HOUSE: return f_Private_House_FillAll();
        case SCREEN_TYPE::SHOP: return f_Private_Shop_FillShop();
        case SCREEN_TYPE::CLAN:
        case SCREEN_TYPE::NO_SCREEN: return;
    }
}

void GS_MainMenu::f_Private_Tutorial_FillTutorial() {
    cTutorialController& tutorial = *cTutorialController::Instance();
    // An open dialog holds the hint back, so the tutorial has to be asked again later, as
    // f_Public_Tutorial_ChangeStep does.
    if (m_DialogController->f_Public_CheckHasDialog() || tutorial._isDoneAll()) return;
    // A returning player gets their old account back before they are led through the first steps again.
    if (tutorial._currentTutorialStep() == TUTORIAL_STEPS::NONE) f_Private_Social_ConnectGoogle(k_FirstSignInDelay);
    tutorial.f_Public_CheckAndShowTutorialNextStep(true);
}

/// The room of a battle whose connection was lost plays it out and pays it, so the master may hold trophies and an egg
/// that this device has not heard of. The village logs in again at once, and once more when that room has surely
/// closed.
Routine GS_MainMenu::f_Coroutine_CatchUpWithLostBattle() {
    cDataManager& data = *cDataManager::Instance();
    const auto connector = cNetworkMasterServerRequestConnector::Instance();
    // A negative time means there is nothing to catch up with. If payment is due at 100 and it is
    // now 90, the first round logs in and waits 10 seconds, and the second finds no time left,
    // clears the mark, logs in again and ends the loop. If the time has already passed, there is a
    // single login.
    while (data._timeLostBattleIsPaid() >= 0) {
        const float wait = data._timeLostBattleIsPaid() - world().clock().unscaledNow();
        // Cleared only once the time has passed, so a menu that starts before then still finds the
        // mark and catches up itself.
        if (wait <= 0) data.set_timeLostBattleIsPaid(-1);
        // The login replaces the token, and the master would refuse one that a request still on its way carries.
        while (connector->_isTokenRequestOnItsWay()) co_await nextFrame();
        cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_LoginToMasterServer(false, false);
        if (wait > 0) co_await waitUnscaled(wait);
    }
}

void GS_MainMenu::f_Invoke_Achievements() {
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_GetAchievementsList(false);
}

void GS_MainMenu::f_Public_ProcessBackkey() {
    if (m_IsChangingScene) return;
    const DIALOG_TYPE top = m_DialogController->f_Public_GetLastDialogType();
    // The key press is swallowed here, so the dialog stays open for the tutorial.
    if (f_IsTutorialHolding(top)) return;
    switch (top) {
        // Back has to cancel the match search itself here, not just close the dialog.
        case DIALOG_TYPE::SEARCH_DISCONNECTED:
        case DIALOG_TYPE::SEARCH_NO_OPPONENT: return f_Public_CancelSearch();
        // With no dialog open there is nothing to close, and the two lost-login dialogs are not
        // closed by this key either. All three cases offer to quit the game.
        case DIALOG_TYPE::NO_DIALOG:
        case DIALOG_TYPE::LOGIN_DIFFERENT_DEVICE:
        case DIALOG_TYPE::SESSION_EXPIRED: return m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::EXIT_GAME);
        // This screen has its own way of closing, so it must not fall through to the general
        // dialog handling.
        case DIALOG_TYPE::CARD_UPGRADE_SCREEN: return f_Private_CloseCardUpgradeScreen();
        default: return m_DialogController->f_Public_ProcessBackKey();
    }
}

void GS_MainMenu::f_Public_Maintain() {
    m_DialogController->f_Public_ShowDialog(DIALOG_TYPE::MAINTAIN);
}

}  // namespace duskwend
