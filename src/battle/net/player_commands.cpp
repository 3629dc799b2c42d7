// What the room does with a player's commands. Nothing in them is trusted: until a player has been admitted only their
// introduction counts, and from then on their side is the one they were admitted to.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"

namespace duskwend {
namespace {

/// Faster than two taps. Every chat grows the record and puts a bubble on the opponent's screen.
constexpr float k_SecondsBetweenChats = 0.2f;
/// The order cuts short the protectors' rest after an attack, so a stream of them would be a haste for free.
constexpr float k_SecondsBetweenProtectOrders = 5;

/// Whether `nextTime` has come; if so, it moves on to `interval` from now.
bool f_TakeTurn(float& nextTime, float interval) {
    const float now = world().clock().unscaledNow();
    if (now < nextTime) return false;
    nextTime = now + interval;
    return true;
}

}  // namespace

void cPlayer::Cmd_PlayerTroop(const PLAYER_DATA& playerData) {
    if (!m_IsAdmitted) cNetworkGameServerController::Instance()->f_Public_ClientRequest_Admit(*this, playerData);
}

void cPlayer::f_Public_ServerCallback_Seated() {
    m_IsAdmitted = true;
    if (m_HasRequestedScene) cNetworkGameServerController::Instance()->f_Public_ClientRequest_ChangeScene();
    if (m_HasRequestedTrader) startRoutine(f_Private_WaitServerAndLoadGO());
}

void cPlayer::Cmd_RequestChangeScene() {
    if (!std::exchange(m_HasRequestedScene, true) && m_IsAdmitted) {
        cNetworkGameServerController::Instance()->f_Public_ClientRequest_ChangeScene();
    }
}

void cPlayer::Cmd_RequestSpawnTrader() {
    if (!std::exchange(m_HasRequestedTrader, true) && m_IsAdmitted) startRoutine(f_Private_WaitServerAndLoadGO());
}

Routine cPlayer::f_Private_WaitServerAndLoadGO() {
    const auto room = cNetworkGameServerController::Instance();
    while (!room->_isAlreadyChangeScene()) co_await endOfFrame();
    room->f_Public_ClientRequest_SpawnTrader();
}

void cPlayer::Cmd_RequestSpawnCard(int cardIDNumber, CARD_TYPE cardType, Vec3 position) {
    if (!m_IsAdmitted) return;
    cNetworkGameServerController::Instance()->f_Public_ClientRequest_DropCard(m_MyPlayerData.m_JobType,
                                                                              {cardIDNumber, cardType}, position);
}

void cPlayer::Cmd_RequestSpawnObject(const std::string& /*prefabName*/, Vec3 /*position*/) {
    log::warning("Ignored a request to spawn an object: only cards can be played");
}

void cPlayer::Cmd_RequestChat(EMOTICON_TYPE chatID, JOB_TYPE /*jobType*/) {
    if (!m_IsAdmitted || chatID < EMOTICON_TYPE::C01_EMOTICON1 || chatID > EMOTICON_TYPE::C10_WORD6) return;
    if (!f_TakeTurn(m_NextChatTime, k_SecondsBetweenChats)) return;
    cNetworkGameServerController::Instance()->f_Public_ClientRequest_Chat(chatID, m_MyPlayerData.m_JobType);
}

void cPlayer::Cmd_RequestProtect() {
    if (!m_IsAdmitted || m_MyPlayerData.m_JobType != JOB_TYPE::PROTECTOR) return;
    if (!f_TakeTurn(m_NextProtectTime, k_SecondsBetweenProtectOrders)) return;
    cNetworkGameServerController::Instance()->f_Public_ClientRequest_Protect();
}

void cPlayer::Cmd_RequestAttack() {
    if (!m_IsAdmitted || m_MyPlayerData.m_JobType != JOB_TYPE::ATTACKER) return;
    cNetworkGameServerController::Instance()->f_Public_ClientRequest_Attack();
}

}  // namespace duskwend
