/*
 * Leads the player from the logo through a login to the main menu. A timer replaces the logo with
 * the title picture, and then either the network notice or the first login attempt follows. Each
 * attempt starts a timer whose check decides what comes next, and a refusal by the server cancels
 * that timer and opens a dialog. Buttons are matched by node name, and those that try again close
 * their dialog first, because an open one stops the check.
 */
#include "ui/menu/splash_screen.h"

#include <map>

#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/services/device.h"
#include "shell/global_settings.h"
#include "shell/main.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/links.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

constexpr float k_LogoSeconds = 2;
constexpr float k_LoginWaitSeconds = 3;

/// A new player in Indonesia is told that the game uses the network before it does.
bool f_NeedsNetworkNotice() {
    // A player counts as new only while no tutorial step has begun, so the notice does not come
    // back once the tutorial is under way.
    const cTutorialController& tutorial = *cTutorialController::Instance();
    return world().service<platform::Device>().language() == "id" && !tutorial._isDoneAll() &&
           tutorial._currentTutorialStep() == TUTORIAL_STEPS::NONE;
}

}  // namespace

void GS_SplashScreen::configure(Fields& fields) {
    fields.read("m_GUILogo", m_GUILogo);
    fields.read("m_GUISplashScreen", m_GUISplashScreen);
}

void GS_SplashScreen::awake() {
    m_DialogSupporter = cDialogController::Instance();
}

void GS_SplashScreen::start() {
    m_GUILogo->setActive(true);
    after("f_Private_ActiveSplashScreen", k_LogoSeconds, [this] { f_Private_ActiveSplashScreen(); });
}

void GS_SplashScreen::f_Private_ActiveSplashScreen() {
    m_GUISplashScreen->setActive(true);
    m_GUILogo->setActive(false);
    f_SetText(m_GUISplashScreen, "txt_version", cGlobalSettings::Instance()->m_GameVersionClient);
    // With the notice open no login is started; "btn_agree" does that later.
    if (f_NeedsNetworkNotice()) {
        m_DialogSupporter->f_Public_ShowDialog(USING_WIFI);
    } else {
        f_Private_StartLoginToServer(false, false);
    }
}

void GS_SplashScreen::update() {
    // A request from before a restart may fail at any moment, and its dialog has no button that works here.
    for (const DIALOG_TYPE leftOver :
         {REQUEST_TRY_AGAIN_WARNING, REQUEST_DISCONNECTED, AP_DISCONNECT_WHEN_END_GAME, SESSION_EXPIRED}) {
        if (m_DialogSupporter->f_Public_CheckExistDialogType(leftOver))
            m_DialogSupporter->f_Public_RemoveDialog(leftOver);
    }
    // Comes after the loop, so a dialog just removed there does not hide the connecting sign.
    f_SetActive(m_GUISplashScreen, "dummy_connecting", !m_DialogSupporter->f_Public_CheckHasDialog());
}

void GS_SplashScreen::f_Private_StartLoginToServer(bool useOldVersion, bool isOtherDevice) {
    // Set before the request goes out, so that a refusal, however early, finds the timer there to
    // cancel.
    after("f_Private_AfterWaitingLoginToServer", k_LoginWaitSeconds, [this] { f_Private_AfterWaitingLoginToServer(); });
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_ClientRequest_LoginToMasterServer(useOldVersion,
                                                                                                      isOtherDevice);
}

void GS_SplashScreen::f_Private_AfterWaitingLoginToServer() {
    // An open dialog ends this attempt without a new timer, and its own buttons have to carry the
    // player on.
    if (m_DialogSupporter->f_Public_CheckHasDialog()) return;
    if (cNetworkMasterServerRequestConnector::Instance()->_accessToken().empty()) {
        m_DialogSupporter->f_Public_ShowDialog(CANT_LOGIN_TO_SERVER);
    } else {
        f_Private_EnterMainMenu();
    }
}

void GS_SplashScreen::f_Private_EnterMainMenu() {
    // The exchange returns the old value: the first call gets false and goes on, and later ones
    // get true and leave. The play button and the timer can therefore both ask without changing
    // the state twice.
    if (std::exchange(m_ChangeScene, true)) return;
    cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
}

void GS_SplashScreen::f_Private_SwapDialog(DIALOG_TYPE from, DIALOG_TYPE to) {
    m_DialogSupporter->f_Public_RemoveDialog(from);
    m_DialogSupporter->f_Public_ShowDialog(to);
}

void GS_SplashScreen::f_Public_DifferentVersion() {
    // Drops the pending login check, which could otherwise still act on the attempt that the
    // server has refused.
    cancelAll();
    m_DialogSupporter->f_Public_ShowDialog(DIFFERENT_VERSION);
}

void GS_SplashScreen::f_Public_Maintain() {
    cancelAll();
    m_DialogSupporter->f_Public_ShowDialog(MAINTAIN);
}

void GS_SplashScreen::f_Public_ButtonUnclicked(NodeRef btnGO) {
    // The dialog goes before the attempt begins. The actions below hold this lambda by reference,
    // which works because they are used only within this call.
    const auto logInFrom = [this](DIALOG_TYPE dialog, bool useOldVersion, bool isOtherDevice) {
        m_DialogSupporter->f_Public_RemoveDialog(dialog);
        f_Private_StartLoginToServer(useOldVersion, isOtherDevice);
    };
    const std::map<std::string_view, std::function<void()>> actions{
        {"btn_play", [this] { f_Private_EnterMainMenu(); }},
        {"btn_exit_game", [] { world().quit(); }},
        {"btn_agree", [&] { logInFrom(USING_WIFI, false, false); }},
        {"btn_try_gain_connect", [&] { logInFrom(CANT_LOGIN_TO_SERVER, false, false); }},
        {"btn_different_login_yes", [&] { logInFrom(LOGIN_DIFFERENT_DEVICE, m_IsAgree, true); }},
        {"btn_go_to_continue", [this] { f_Private_SwapDialog(DIFFERENT_VERSION, DIFFERENT_VERSION_CONFIRM); }},
        {"btn_go_to_back", [this] { f_Private_SwapDialog(DIFFERENT_VERSION_CONFIRM, DIFFERENT_VERSION); }},
        {"btn_go_to_agree",
         [&] {
             // Remembered beyond this attempt: if the server then asks about another device,
             // "btn_different_login_yes" passes it on as useOldVersion.
             m_IsAgree = true;
             logInFrom(DIFFERENT_VERSION_CONFIRM, true, false);
         }},
        {"btn_go_to_store", [] { f_OpenLink("store_url"); }},
        {"btn_beta_leave", [] { f_OpenLink("beta_leave_url"); }},
        {"btn_facebook", [] { f_OpenLink("social_url"); }},
    };

    cSoundController::Instance()->f_Public_PlaySound("tap_button");
    // A name that is not in the table gets the tap sound and nothing else.
    if (const auto action = actions.find(btnGO->name()); action != actions.end()) action->second();
}

void GS_SplashScreen::f_Public_ProcessBackkey() {
    // With no dialog open the back key quits the game. On the version confirmation it does the
    // same as "btn_go_to_back", and other dialogs are left to the dialog controller.
    switch (m_DialogSupporter->f_Public_GetLastDialogType()) {
        case NO_DIALOG: return world().quit();
        case DIFFERENT_VERSION_CONFIRM: return f_Private_SwapDialog(DIFFERENT_VERSION_CONFIRM, DIFFERENT_VERSION);
        default: return m_DialogSupporter->f_Public_ProcessBackKey();
    }
}

}  // namespace duskwend
