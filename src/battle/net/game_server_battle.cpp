// The room's two gates into the battle, and the battle's end.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "battle/units/unit.h"
#include "data/data_manager.h"
#include "net/master/request_handler.h"

namespace duskwend {
namespace {

constexpr int k_PlayersInMatch = 2;
/// The players read each other's names on the start panel meanwhile.
constexpr float k_SecondsBeforeTrader = 2.5f;
constexpr const char* k_TraderName = "trader";
/// The winner's screen then says that the battle's reward could not be had.
constexpr int k_RewardNotHad = -2;

/// Each troop still standing, as " c001#12=340": its card, the number that its mirrors know it by too, and its HP.
std::string f_StandingTroops(const GS_ActionPhase& screen) {
    std::string troops;
    for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
        for (const NodeRef& unit : screen.f_Public_GameObject_GetSideList(side)) {
            const cCharacterController* troop = f_Unit_Troop(unit);
            if (!troop || troop->_isDead()) continue;
            fmt::format_to(std::back_inserter(troops), " {}#{}={}", troop->_cardID()._name(), troop->_charIndex(),
                           troop->_properties().m_CurrentHP);
        }
    }
    return troops;
}

}  // namespace

void cNetworkGameServerController::f_Public_ClientRequest_ChangeScene() {
    log::info("{} m_ClientRequestChangeScene = {}", __func__, ++m_ClientRequestChangeScene);
    if (m_ClientRequestChangeScene != k_PlayersInMatch) return;
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) {
        player->f_Public_ServerRequest_SetPlayerData(player->m_MyPlayerData);
    }
    changeScene(fmt::format("action_phase_map{:02}", m_MapID));
}

void cNetworkGameServerController::onServerSceneChanged() {
    log::info("Server Scene Changed Ready!");
    m_IsAlreadyChangeScene = true;
}

void cNetworkGameServerController::f_Public_ClientRequest_SpawnTrader() {
    log::info("{}   m_ClientRequestSpawnTrader = {}", __func__, ++m_ClientRequestSpawnTrader);
    if (m_ClientRequestSpawnTrader != k_PlayersInMatch) return;
    const int traderLevel = cDataManager::Instance()->_traderUserLevel();
    for (const Handle<cPlayer>& player : f_Private_LivePlayers())
        player->f_Public_ServerRequest_TraderLevel(traderLevel);
    GS_ActionPhase::Instance()->m_RecordManager.f_Public_Encode_SetInfoHeader(traderLevel, m_MapID);
    startRoutine(f_Callback_WaitServerDoneToSpawnTrader());
}

Routine cNetworkGameServerController::f_Callback_WaitServerDoneToSpawnTrader() {
    while (!GS_ActionPhase::Instance()->_isWaitingToSpawnTrader()) co_await endOfFrame();
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) player->f_Public_ServerRequest_StartGame();
    co_await waitUnscaled(k_SecondsBeforeTrader);
    if (const NodeRef trader = instantiateSpawnable(k_TraderName)) {
        trader->setName(k_TraderName);
        spawn(trader);
    }
}

void cNetworkGameServerController::f_Public_GameServerRequest_ProcessEndGame(JOB_TYPE winnerJobType) {
    // A battle that outlasts the room is cut off: its players have been let go, and nobody is paid for it.
    if (m_IsClosing || std::exchange(m_IsBattleOver, true)) return;
    m_WinnerJobType = winnerJobType;
    // Every result is given the same time to be paid, wherever in the room's life the battle ends.
    after("f_Callback_SendResultWithoutReward", k_TimeToBePaid, [this] { f_Callback_SendResultWithoutReward(); });

    GS_ActionPhase& screen = *GS_ActionPhase::Instance();
    log::info("The battle is over: the {} has won, and the trader has {} HP",
              winnerJobType == JOB_TYPE::ATTACKER ? "attacker" : "protector", screen.m_TraderController->_currentHP());
    const auto master = cNetworkMasterServerRequestPackageHandler::Instance();
    const cAPCostData& trader = screen.m_APCostSupporter.f_Public_GetAPCostData(JOB_TYPE::PROTECTOR);
    const cAPCostData& thief = screen.m_APCostSupporter.f_Public_GetAPCostData(JOB_TYPE::ATTACKER);
    master->f_Public_GSRMS_SaveRecord(winnerJobType, m_MapID, screen.m_RecordManager.f_Public_Encode_GetStringData(),
                                      trader._totalEnergyCount(), thief._totalEnergyCount(), trader._totalHeadCount(),
                                      thief._totalHeadCount(), trader._firstTroopTime(), thief._firstTroopTime(),
                                      m_RankID);

    // The reward is asked for once the quests are counted (f_CallBack_GSR_QuestAndAchievement).
    const std::string& attacker = f_Public_GetPlayerData(JOB_TYPE::ATTACKER).m_AliasID;
    const std::string& protector = f_Public_GetPlayerData(JOB_TYPE::PROTECTOR).m_AliasID;
    cAPCountingSupporter& counters = screen.m_APCountingSupporter;
    master->f_Public_GSRMS_QuestAndAchievement(
        counters.f_Public_GetQuestString(attacker, protector),
        counters.f_Public_GetAchievementString(attacker, protector, winnerJobType));
}

void cNetworkGameServerController::f_Public_GameServerRequest_QuestsCounted() {
    if (!m_IsBattleOver) return;
    m_IsQuestReportSettled = true;
    f_Private_CloseRoomIfPaid();
}

void cNetworkGameServerController::f_Callback_SendResultWithoutReward() {
    // The master has had its time: what has not been answered is given up.
    cNetworkMasterServerRequestPackageHandler::Instance()->f_Public_GSRMS_StopResending();
    m_IsQuestReportSettled = true;
    if (!m_IsResultSent) {
        log::warning("The master server has not answered in time, so the result goes out without the reward");
        const int winnerTrophies = f_Public_GetPlayerData(m_WinnerJobType).m_PlayerRank;
        const int loserTrophies = f_Public_GetPlayerData(f_OtherSide(m_WinnerJobType)).m_PlayerRank;
        f_Public_ContinueEndGame(m_WinnerJobType, k_RewardNotHad, "none", 0, 0, winnerTrophies, 0, loserTrophies, 0);
    }
    f_Private_CloseRoomIfPaid();
}

void cNetworkGameServerController::f_Public_ContinueEndGame(JOB_TYPE winnerJobType, int chestID,
                                                            const std::string& chestKey, int duration, int slot,
                                                            int winnerRankPoint, int winnerScore, int loserRankPoint,
                                                            int loserScore) {
    if (std::exchange(m_IsResultSent, true)) return;
    m_TimeResultSent = world().clock().now();
    // The room's battle has gone on while the master was asked, and the players leave it here: the last blows reach
    // their screens ahead of the result.
    if (const auto screen = GS_ActionPhase::Instance()) {
        log::info("Units at the end:{}", f_StandingTroops(*screen));
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
            for (const NodeRef& unit : screen->f_Public_GameObject_GetSideList(side)) {
                if (cCharacterController* troop = f_Unit_Troop(unit)) troop->f_Public_Sync_Now();
            }
        }
        postAllChanges();
    }
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) {
        player->f_Public_ServerRequest_EndGame(winnerJobType, chestID, chestKey, duration, slot, winnerRankPoint,
                                               winnerScore, loserRankPoint, loserScore);
    }
    f_Private_CloseRoomIfPaid();
}

}  // namespace duskwend
