// The battle screen's life: loading in steps, the start of play and unloading.

#include "battle/session/action_phase.h"

#include <cstdlib>

#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "data/data_manager.h"
#include "net/master/expire_controller.h"
#include "shell/main.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"
#include "shell/ui_helpers.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

// Values of m_LoadingSteps, in running order. SETTLE has no case in f_Loading, so the first frame
// does no loading work.
enum LOADING_STEP { SETTLE, CAMERA, CARD_BAR, TRADE_PATH, MODE_DATA, START };

/// The start panel has the screen to itself for this long.
constexpr float k_SecondsUntilTrader = 2.5f;
constexpr std::size_t k_MapNamePrefixLength = 3;

// Logs two events, the player's side and then the kind of opponent: an attacker facing a bot gives
// PLAY_JOB_TYPE_THIEF and PLAY_WITH_BOT. Tutorials and unrewarded battles do not come here.
void f_LogBattleStart(std::string_view opponentEvent) {
    const Handle<cMain> root = cMain::Instance();
    root->f_Public_LogEvent_Common(f_Battle_IsPlayerAttacker() ? "PLAY_JOB_TYPE_THIEF" : "PLAY_JOB_TYPE_TRADE");
    root->f_Public_LogEvent_Common(opponentEvent);
}

}  // namespace

// Drops the three-letter prefix and reads the digits after it, so a map named "map12" gives 12.
// With no digits there atoi gives 0, and a name shorter than three characters makes substr throw.
int GS_ActionPhase::_mapIndex() const {
    return std::atoi(m_MapGO->name().substr(k_MapNamePrefixLength).c_str());
}

void GS_ActionPhase::configure(Fields& fields) {
    fields.read("m_GUIGO", m_GUIGO);
    fields.read("m_MapGO", m_MapGO);
    fields.read("m_SwitchJobType", m_SwitchJobType, {"PROTECTOR", "ATTACKER"});
    fields.read("m_EnergyTime1", m_EnergyTime1);
    fields.read("m_EnergyCount1", m_EnergyCount1);
    fields.read("m_EnergyTime2", m_EnergyTime2);
    fields.read("m_EnergyCount2", m_EnergyCount2);
    fields.read("m_EnergyCount3", m_EnergyCount3);
}

void GS_ActionPhase::start() {
    m_DetailState = DETAIL_STATE::LOADING;
    m_TimeEntered = world().clock().unscaledNow();
    m_LoadingSteps = SETTLE;
    // Settled once, before the first update, because loading, the trader's arrival and the
    // handling of errors all branch on it.
    m_IsRoom = platform::net::isServerActive();
    m_APCostSupporter = cAPCostSupporter(f_Battle_PlayerSide());
    cMain::Instance()->f_Public_ChangeGameStateFromServer(GAME_STATE::ACTION_PHASE);
}

// One loading step runs per call until a step moves the state on from LOADING. While the screen
// waits for the trader nothing is done here, and a room does no work here after loading.
void GS_ActionPhase::update() {
    if (m_DetailState == DETAIL_STATE::LOADING) {
        m_IsRoom ? f_Private_Room_Load() : f_Loading();
    } else if (_isReady() && !m_IsRoom) {
        f_Private_UI_ShowZone();
        f_Private_Camera_CameraMove();
        f_Private_UI_MousePointer();
        m_APCostSupporter.m_APCostData_Player.f_Update();
    }
}

void GS_ActionPhase::f_Loading() {
    // The counter moves on before the step runs, so each step runs once, even one that ends the
    // loading early.
    switch (m_LoadingSteps++) {
        case CAMERA: return f_Private_LoadingCamera();
        case CARD_BAR: return f_Private_UI_LoadingGUI();
        case TRADE_PATH: return f_Private_LoadingTradePath();
        case MODE_DATA: return f_Private_LoadingModeData();
        case START: return f_Private_StartByMode();
        default: return;
    }
}

void GS_ActionPhase::f_Private_LoadingTradePath() {
    if (m_TradePathManager.f_Public_LoadTradePath(m_MapGO->find("trade_path"))) return;
    // Leaving LOADING here keeps the later steps from running without a path. A room has no menu
    // to return to and just stays in END_GAME.
    m_DetailState = DETAIL_STATE::END_GAME;
    if (!m_IsRoom) f_Private_BackToMainMenu();
}

void GS_ActionPhase::f_Private_LoadingModeData() {
    const Handle<cDataManager> data = cDataManager::Instance();
    switch (f_Battle_Mode()) {
        case PLAY_IN_MODE::BATTLE_ON_GAME_SERVER: f_Private_EndIfPlayerIsMissing(); break;
        case PLAY_IN_MODE::DEBUG_ON_CLIENT: break;
        case PLAY_IN_MODE::REPLAY_ON_CLIENT:
            // The record must be decoded before its trader level can be asked for; the bot branch
            // below keeps the same order.
            m_RecordManager.f_Public_Decoded_DecodeString(data->m_ReplayData.m_StringData);
            f_Battle_SetTraderLevel(m_RecordManager.f_Public_Decode_GetTraderLevel());
            break;
        case PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT:
        case PLAY_IN_MODE::TUTORIAL:
            // The bot plays the side opposite to the player's, so the record is decoded for that
            // side: a protecting player gets an attacking bot.
            m_RecordManager.f_Public_Decode_DecodeStringForBot(data->m_BotData.m_StringData,
                                                               f_OtherSide(data->_jobType()));
            // The trader belongs to the protector, so an attacker meets the one from the record.
            if (f_Battle_IsPlayerAttacker()) {
                f_Battle_SetTraderLevel(m_RecordManager.f_Public_Decode_GetTraderLevel());
            }
            if (f_Battle_IsTutorial()) f_Private_Tutorial_SettingFirstCamera();
            break;
    }
}

void GS_ActionPhase::f_Private_StartByMode() {
    if (!f_Battle_IsRewarded()) {
        // The state is not WAITING_TO_SPAWN_TRADER on this path, so the trader's arrival does not
        // start the play a second time.
        f_Private_DelayToSpawnTrader();
        f_Private_StartPlayGame();
        return;
    }

    // Set before the trader can appear, since f_Public_GameObject_TraderSpawned starts the play
    // only if it finds this state. Online no timer is set here; the battle waits for the opponent
    // instead.
    m_DetailState = DETAIL_STATE::WAITING_TO_SPAWN_TRADER;
    if (f_Battle_IsOnline()) {
        f_Private_WaitForOpponent();
        f_LogBattleStart("PLAY_WITH_USER");
        return;
    }
    after("f_Private_DelayToSpawnTrader", k_SecondsUntilTrader, [this] { f_Private_DelayToSpawnTrader(); });
    if (f_Battle_IsTutorial()) {
        f_Private_TutorialInformation();
    } else {
        f_Private_BotInformation();
        f_LogBattleStart("PLAY_WITH_BOT");
    }
}

// The trader starts at the first point of the path, so the path must have been loaded and must not
// be empty. The rest of the start follows in f_Public_GameObject_TraderSpawned.
void GS_ActionPhase::f_Private_DelayToSpawnTrader() {
    cResourceController::Instance()->f_InstantiateAt("trader", m_TradePathManager.m_TradePathList.front());
}

void GS_ActionPhase::f_Private_StartPlayGame() {
    for (const char* sound : {"act_theme", "act_ambien1", "act_start_bt"}) f_Battle_PlaySound(sound);
    f_SetActive(m_GUIGO, "dummy_bg", true);
    // From here _isReady holds, and update begins to run the camera, zone, pointer and energy
    // display on a player's device.
    m_DetailState = DETAIL_STATE::PLAYING;
}

// Second half of the start, run when the trader exists. It registers the trader and hands it the
// play mode and path, and only then lets the battle go on. The trader joins the full list but
// neither side list, so searches through a side's troops do not meet it there.
void GS_ActionPhase::f_Public_GameObject_TraderSpawned(NodeRef go) {
    m_TraderState = TRADER_STATE::LIVE;
    m_CharacterGO_FullList.push_back(go);
    m_TraderTransform = go;
    m_TraderController = go->get<cTraderController>();
    m_TraderController->f_Public_Common_SetPlayingMode(f_Battle_Mode());
    m_TraderController->OnInit(m_TradePathManager);
    m_RecordManager.f_Public_SetTraderTransform(go);

    // A room has its own start and needs none of the dialogs, camera or zone below.
    if (m_IsRoom) {
        f_Private_Room_StartPlay();
        return;
    }
    // True only for rewarded battles, where the start panel is still up; the others are already in
    // PLAYING.
    if (_isWaitingToSpawnTrader()) {
        cDialogController::Instance()->f_Public_RemoveAllDialog();
        f_Private_StartPlayGame();
    }
    // The controller may be absent, so it is tested first.
    if (const auto watchdog = cNetworkExpireController::Instance()) watchdog->f_Public_Searching_AlreadyPlayGame();
    if (f_Battle_IsTutorial()) {
        cTutorialController::Instance()->f_Public_Check_DummyTutorialEvent("dummy_tutorial_spawn_trader");
    }
    f_Private_Camera_CalculateDeltaZ();
    f_Private_CalculateStopCamera();
    f_Private_UI_InitZone();
    // Energy begins with the trader's arrival rather than in f_Private_StartPlayGame, so both ways
    // of starting share this one call.
    f_Private_StartEnergy();
}

void GS_ActionPhase::f_Unload() {
    cDialogController::Instance()->f_Public_RemoveAllDialog();
    cSoundController::Instance()->f_Public_StopAllSoundAndMusic();
    cancelAll();
}

}  // namespace duskwend
