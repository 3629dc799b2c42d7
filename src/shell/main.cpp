/*
 * Drives the program from start-up to quit. update steps through m_DetailState, one state per
 * call, until the client or server part has started, and from then on only watches the back key.
 * Screens change by unloading the current one and running a routine that loads the next scene;
 * m_CurrentGS follows only when that scene is there. Coming back from a pause renews the session
 * or asks for the time, and quitting saves the player's data.
 */
#include "shell/main.h"

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "data/data_manager.h"
#include "data/string_cipher.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/assets/assets.h"
#include "platform/services/device.h"
#include "platform/storage/storage.h"
#include "shell/frame_rate.h"
#include "shell/global_settings.h"
#include "shell/language_controller.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {
namespace {

/// A session this old is renewed when the player comes back.
constexpr float k_ReloginSeconds = 7200;

// The instance can be missing while m_CurrentGS still names the screen, so it is checked first.
template <class Screen>
void f_UnloadScreen() {
    if (const Handle<Screen> screen = Screen::Instance()) screen->f_Unload();
}

}  // namespace

void cMain::awake() {
    log::info("Game Client is On!");
}

void cMain::update() {
    switch (m_DetailState) {
        case DETAIL_STATE::NONE: m_DetailState = DETAIL_STATE::FIRST; break;
        case DETAIL_STATE::FIRST:
            // The state moves on before the work is done, so f_Private_First is not repeated if it
            // throws.
            m_DetailState = DETAIL_STATE::STORE;
            f_Private_First();
            break;
        // The third update reads m_RoleState, and the fourth acts on it. A role that is chosen
        // later than that has no effect on the start.
        case DETAIL_STATE::STORE: m_DetailState = m_RoleState; break;
        case DETAIL_STATE::START_CLIENT:
        case DETAIL_STATE::START_SERVER:
            f_Private_Start();
            // Reached after a failed start as well, because f_Private_Start catches the exception;
            // the start is not tried again.
            m_DetailState = DETAIL_STATE::IN_SCENE;
            break;
        case DETAIL_STATE::IN_SCENE: f_Private_CheckBackKey(); break;
    }
}

void cMain::f_Private_First() {
    const cGlobalSettings& settings = *cGlobalSettings::Instance();
    if (settings.m_FPS) node().add<cFrameRate>();
    node().keepAcrossScenes();
    // This runs two updates before the client starts, so f_Public_LoadDataFromLocal no longer
    // finds the wiped data.
    if (settings.m_ResetLocalData) {
        platform::Storage& storage = world().service<platform::Storage>();
        storage.removeAll();
        storage.flush();
    }
}

void cMain::f_Private_Start() {
    try {
        if (m_DetailState == DETAIL_STATE::START_SERVER) {
            f_Private_StartServer();
        } else {
            f_Private_StartClient();
        }
    } catch (const std::exception& failure) {
        f_FailStartUp(failure);
    }
}

// Resources and texts are set up before the data, and the local save is loaded only after the
// cipher has been prepared. An exception from any step ends the program through f_Private_Start.
void cMain::f_Private_StartClient() {
    cResourceController::Instance()->OnInit();
    cLanguageController::Instance()->OnInit();
    cDataManager& data = *cDataManager::Instance();
    data.OnInit();
    // Better to stop here over a missing pass string than at the first save.
    StringCipher::Instance()->Prepare();
    data.f_Public_LoadDataFromLocal();
    // In the modes that are simulated on the device, the request handler is not initialised here.
    if (data._playingMode() == PLAY_IN_MODE::BATTLE_ON_GAME_SERVER) {
        cNetworkMasterServerRequestPackageHandler::Instance()->OnInit();
    }
    world().service<platform::Device>().keepAwake(true);
    // A callback in m_EnterFirstScreen replaces the splash screen as the way into the game.
    m_EnterFirstScreen ? m_EnterFirstScreen() : f_Public_ChangeGameState(GAME_STATE::SPLASH_SCREEN);
}

void cMain::f_Private_StartServer() {
    cNetworkMasterServerRequestPackageHandler::Instance()->OnInit();
    const std::vector<std::string>& commandLine = world().service<platform::Device>().commandLine();
    cNetworkGameServerController::Instance()->f_Public_StartServer(commandLine);
    cResourceController::Instance()->OnInit();
    cDataManager::Instance()->OnInit();
    // No scene is loaded for SERVER: the call only releases unused assets, and m_CurrentGS stays
    // as it was.
    f_Public_ChangeGameState(GAME_STATE::SERVER);
}

// Only the splash screen and the main menu get the back key from here; in a battle the press is
// ignored.
void cMain::f_Private_CheckBackKey() {
    if (!world().input().keyWentDown(platform::Key::Back)) return;
    if (m_CurrentGS == GAME_STATE::SPLASH_SCREEN) {
        if (const auto splash = GS_SplashScreen::Instance()) splash->f_Public_ProcessBackkey();
    } else if (m_CurrentGS == GAME_STATE::MAIN_MENU) {
        if (const auto menu = GS_MainMenu::Instance()) menu->f_Public_ProcessBackkey();
    }
}

// Loads a scene for the main menu and the splash screen only. A battle needs a map as well and
// goes through f_Public_ChangeToActionPhase.
void cMain::f_Public_ChangeGameState(GAME_STATE state) {
    if (m_CurrentGS == GAME_STATE::ACTION_PHASE) f_UnloadScreen<GS_ActionPhase>();
    if (m_CurrentGS == GAME_STATE::MAIN_MENU) f_UnloadScreen<GS_MainMenu>();
    // The old screen is unloaded first, so that what it alone used can be released before the next
    // scene takes up memory.
    world().assets().releaseUnused();
    if (state == GAME_STATE::MAIN_MENU) f_Private_StartLoading("main_menu", state);
    if (state == GAME_STATE::SPLASH_SCREEN) f_Private_StartLoading("splash_screen", state);
}

void cMain::f_Public_ChangeToActionPhase(int actionPhaseMapID) {
    if (m_CurrentGS == GAME_STATE::MAIN_MENU) f_UnloadScreen<GS_MainMenu>();
    world().assets().releaseUnused();
    f_Private_StartLoading(f_Public_ActionPhaseSceneName(actionPhaseMapID), GAME_STATE::ACTION_PHASE);
}

std::string cMain::f_Public_ActionPhaseSceneName(int actionPhaseMapID) {
    // Map 3 gives "action_phase_map03", and 0 or a negative id gives the demo scene.
    return actionPhaseMapID <= 0 ? "action_phase_demo" : fmt::format("action_phase_map{:02}", actionPhaseMapID);
}

void cMain::f_Private_StartLoading(std::string levelName, GAME_STATE gameState) {
    startRoutine(f_Private_LoadingLevel(std::move(levelName), gameState));
}

// Runs across frames until the load is done. Until then m_CurrentGS names the old screen, which is
// why its users check that the instance exists.
Routine cMain::f_Private_LoadingLevel(std::string levelName, GAME_STATE gameState) {
    const platform::SceneLoad load = world().loadScene(levelName);
    while (!load.isDone()) co_await nextFrame();
    // A load that failed, or that a later one overtook, has not brought its screen.
    if (world().sceneName() != levelName) co_return;
    // A battle may have changed the clock's scale, and the new screen must start at normal speed.
    world().clock().setScale(1);
    m_CurrentGS = gameState;
}

// Goes back to the splash screen without leaving the program. Sounds, dialogs, requests and the
// connection are cleared before the saved data is read again. The OnInit calls of the first start
// are not repeated.
void cMain::f_Public_RestartGame() {
    cSoundController::Instance()->f_Public_StopAllSoundAndMusic();
    cDialogController::Instance()->f_Public_RemoveAllDialog();
    cNetworkMasterServerRequestConnector::Instance()->f_Public_ResetAllData();
    // A battle or a search that is cut short must not colour the next one.
    cNetworkGameServerController::Instance()->f_Public_DisconnectClient();
    cDataManager::Instance()->f_Public_ResetPlayingMode();
    cDataManager::Instance()->f_Public_LoadDataFromLocal();
    f_Public_ChangeGameState(GAME_STATE::SPLASH_SCREEN);
}

void cMain::f_Public_SetTimeGetTime() {
    // Marks the moment from which f_Private_CheckRelogin measures the session's age, in time that
    // the clock's scale does not affect.
    m_GetTimeTime = world().clock().unscaledNow();
}

// Called both when the pause begins and when it ends; m_IsPause tells the checks which of the two
// it is.
void cMain::onApplicationPause(bool pauseStatus) {
    m_IsPause = pauseStatus;
    f_Private_CheckRelogin();
    f_Private_CheckNotification();
}

void cMain::f_Private_CheckRelogin() {
    // Nothing is sent while pausing, before the start is complete, or while m_GetTimeTime is still
    // negative, which means that no time has been marked.
    if (m_IsPause || m_DetailState != DETAIL_STATE::IN_SCENE || m_GetTimeTime < 0) return;
    if (m_CurrentGS != GAME_STATE::MAIN_MENU) return;
    const auto handler = cNetworkMasterServerRequestPackageHandler::Instance();
    // After 7200 seconds, two hours, the client logs in again; at 7199 it only asks for the date
    // and time.
    if (world().clock().unscaledNow() - m_GetTimeTime >= k_ReloginSeconds) {
        handler->f_Public_ClientRequest_ReloginToMasterServer();
    } else {
        handler->f_Public_ClientRequest_DateTime();
    }
}

void cMain::onApplicationQuit() {
    // On the splash screen or on a server nothing is saved.
    if (m_CurrentGS == GAME_STATE::MAIN_MENU || m_CurrentGS == GAME_STATE::ACTION_PHASE) {
        cDataManager::Instance()->f_Public_SaveDataToLocal();
    }
    world().clock().setScale(1);
}

}  // namespace duskwend
