// The opponent: introducing them, waiting for them, and losing them.

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "data/data_manager.h"
#include "shell/language_controller.h"
#include "shell/resource_controller.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// Both delays count from the same call, f_Private_WaitForOpponent, so an unanswered wait shows the
// notice after 1 second and ends 9 seconds later.
constexpr float k_SecondsUntilWaitingNotice = 1;
constexpr float k_SecondsUntilGivingUp = 10;
constexpr const char* k_PlayerCountCheck = "f_Private_CheckPlayerDisconnect1s";

// 'z' + 1 is already an int, so 'a' is made one too; the number drawn is cast back to a character.
// A name looks like "Guest-kqa", and nothing here prevents the same name from coming up twice.
std::string f_GuestName() {
    std::string name = "Guest-";
    for (int letter = 0; letter < 3; ++letter) name += static_cast<char>(world().random().range(int{'a'}, 'z' + 1));
    return name;
}

void f_ShowContender(NodeRef plate, std::string_view name, int rankPoints) {
    f_SetText(plate, "txt_player_name", name);
    f_SetText(plate, "value_rank", rankPoints);
    f_SetSprite(plate, "avatar", f_Battle_RankIcon(rankPoints));
}

void f_RemoveDialogs(std::initializer_list<DIALOG_TYPE> types) {
    for (const DIALOG_TYPE type : types) cDialogController::Instance()->f_Public_RemoveDialog(type);
}

}  // namespace

/// A bot passes for a guest of about the player's own strength.
void GS_ActionPhase::f_Private_BotInformation() {
    const Handle<cDataManager> data = cDataManager::Instance();
    const int points = data->_totalRankPoints();
    // The floor of 0 matters for a player near the bottom: with 0 points and a draw of -1 the
    // guest gets 0, not -1.
    const CONTENDER guest{f_GuestName(), std::max(points + world().random().range(-1, 2), 0)};
    f_Private_UI_ShowContenders(f_Private_UI_CreateStartPanel(), {data->_userName(), points}, guest);
}

// The trainer stands exactly level with the player. The floor of 0 applies to the trainer's
// points, while the player's own are passed on as they are.
void GS_ActionPhase::f_Private_TutorialInformation() {
    const Handle<cDataManager> data = cDataManager::Instance();
    const int points = data->_totalRankPoints();
    const CONTENDER trainer{f_Localised("txt_trainer"), std::max(points, 0)};
    f_Private_UI_ShowContenders(f_Private_UI_CreateStartPanel(), {data->_userName(), points}, trainer);
}

void GS_ActionPhase::f_Public_ServerRequest_StartGame() {
    // This flag disarms what f_Private_WaitForOpponent has set going: the notice is not shown, the
    // 1-second check cancels itself, and the 10-second check returns before it disconnects anyone.
    m_AlreadyStart = true;
    // Made before the player is tested, because making the panel also takes the waiting dialog
    // down. Without a player the panel still appears, but no names are filled in.
    const NodeRef panel = f_Private_UI_CreateStartPanel();
    if (!m_Player) return;

    const PLAYER_DATA mine = m_Player->_myPlayerData();
    const PLAYER_DATA theirs = m_Player->_enemyPlayerData();
    f_Private_UI_ShowContenders(panel, {mine.m_PlayerName, mine.m_PlayerRank},
                                {theirs.m_PlayerName, theirs.m_PlayerRank});
    // Has to follow f_Private_UI_ShowContenders, which switches this same node on regardless of
    // the mode.
    f_SetActive(m_GUIGO, "dummy_bg/info", f_Battle_IsRanked());
}

// Taking down the waiting dialog is part of making the panel, so each way of introducing an
// opponent replaces the notice without having to think of it.
NodeRef GS_ActionPhase::f_Private_UI_CreateStartPanel() {
    f_RemoveDialogs({AP_WAITING_OPPONENT_LOADING});
    return cResourceController::Instance()->f_Instantiate(
        f_Battle_IsPlayerAttacker() ? "dialog_ap_start_battle_info_attack" : "dialog_ap_start_battle_info_protect");
}

// The opponent is written in two places: on the start panel, and on the info plate of the battle
// interface itself (m_GUIGO). The player appears on the panel alone.
void GS_ActionPhase::f_Private_UI_ShowContenders(NodeRef panel, const CONTENDER& player, const CONTENDER& opponent) {
    f_ShowContender(panel->find("dummy/title_player"), player.m_Name, player.m_RankPoints);
    f_ShowContender(panel->find("dummy/title_enemy"), opponent.m_Name, opponent.m_RankPoints);

    const NodeRef info = m_GUIGO->find("dummy_bg/info");
    f_ShowContender(info, opponent.m_Name, opponent.m_RankPoints);
    info->setActive(true);
}

// Null both when there is no room and when the room has no player for this client. Callers take
// either case to mean that this side is the one missing.
Handle<cPlayer> GS_ActionPhase::f_Private_OwnPlayer() const {
    const Handle<cNetworkGameServerController> room = cNetworkGameServerController::Instance();
    return room ? room->_currentClientPlayer() : nullptr;
}

// Asks for the trader first and then arms three timers: the notice, the final limit and a
// repeating head count. They are registered by name, and the count is later cancelled under
// k_PlayerCountCheck, so the names have to match.
void GS_ActionPhase::f_Private_WaitForOpponent() {
    m_Player = f_Private_OwnPlayer();
    if (m_Player) m_Player->f_Public_ClientRequest_SpawnTrader();
    after("f_Private_UI_ShowWaiting", k_SecondsUntilWaitingNotice, [this] { f_Private_UI_ShowWaiting(); });
    after("f_Private_CheckPlayerDisconnect10s", k_SecondsUntilGivingUp,
          [this] { f_Private_CheckPlayerDisconnect10s(); });
    every(k_PlayerCountCheck, 1, 1, [this] { f_Private_CheckPlayerDisconnect1s(); });
    // A player who left during the last loading step has stopped the clock that those checks run on.
    f_Private_EndIfPlayerIsMissing();
}

// The match may have started within the first second, in which case a notice now would cover the
// running battle.
void GS_ActionPhase::f_Private_UI_ShowWaiting() {
    if (!m_AlreadyStart) cDialogController::Instance()->f_Public_ShowDialog(AP_WAITING_OPPONENT_LOADING);
}

// Ends its own repetition as soon as the wait is over, whether by the start of the match or by a
// change of state. Until then a missing player is noticed within about a second, not at the
// 10-second limit.
void GS_ActionPhase::f_Private_CheckPlayerDisconnect1s() {
    if (m_AlreadyStart || !_isWaitingToSpawnTrader()) {
        cancel(k_PlayerCountCheck);
        return;
    }
    f_Private_EndIfPlayerIsMissing();
}

void GS_ActionPhase::f_Private_CheckPlayerDisconnect10s() {
    // Cancelled before the test below, so that the repeating check stops whichever way this goes.
    cancel(k_PlayerCountCheck);
    if (m_AlreadyStart || !_isWaitingToSpawnTrader()) return;
    // The dialog is chosen by asking the room for the own player, so this has to come before the
    // disconnect, which may change the answer.
    f_Private_UI_ShowWhoIsMissing();
    cNetworkGameServerController::Instance()->f_Public_DisconnectClient();
}

// A match needs two players, and having no room at all counts as missing one. Setting the state to
// END_GAME and the clock's scale to 0 brings the battle to a halt behind the dialog.
void GS_ActionPhase::f_Private_EndIfPlayerIsMissing() {
    const Handle<cNetworkGameServerController> room = cNetworkGameServerController::Instance();
    if (room && room->f_Public_GetPlayersCount() >= 2) return;
    f_Private_UI_ShowWhoIsMissing();
    m_DetailState = DETAIL_STATE::END_GAME;
    world().clock().setScale(0);
}

// With the own player still in the room it must be the opponent who is gone; without one, the
// fault is taken to lie on this side.
void GS_ActionPhase::f_Private_UI_ShowWhoIsMissing() const {
    f_RemoveDialogs({AP_WAITING_OPPONENT_LOADING, AP_WAITING_RESULT});
    cDialogController::Instance()->f_Public_ShowDialog(f_Private_OwnPlayer() ? AP_DISCONNECT_WHEN_PLAYING_OPPONENT
                                                                             : AP_DISCONNECT_WHEN_PLAYING_ME);
}

void GS_ActionPhase::f_Public_Disconnected(bool isYou) {
    // The room plays the battle out without this player, and pays it in the end, which the village then has to learn.
    // One that has asked for the trader may be started without them.
    if (isYou && (_isReady() || _isWaitingToSpawnTrader()) && f_Battle_IsOnline()) {
        // A moment, not a length: the time of entering plus the longest that a room may live.
        cDataManager::Instance()->set_timeLostBattleIsPaid(m_TimeEntered + cNetworkGameServerController::k_LongestLife);
    }
    // An opponent who leaves in mid-battle changes nothing here: the room plays the battle out.
    if (_isWaitingToSpawnTrader() || (isYou && _isReady())) {
        m_DetailState = DETAIL_STATE::END_GAME;
        f_RemoveDialogs({AP_WAITING_OPPONENT_LOADING, AP_WAITING_RESULT});
        cDialogController::Instance()->f_Public_ShowDialog(isYou ? AP_DISCONNECT_WHEN_PLAYING_ME
                                                                 : AP_DISCONNECT_WHEN_PLAYING_OPPONENT);
    }
    // _isReady is asked afresh here, after the block above may have set END_GAME. Moving this line
    // up could change whether the clock stops.
    if (!_isReady()) world().clock().setScale(0);
}

void GS_ActionPhase::f_Public_Reconnect_Done() {
    // Without this the pending callback would still fire and tell a player who is back in the
    // battle that the connection is lost.
    cancel("f_Callback_Reconnect_Fail");
    f_RemoveDialogs(
        {AP_WAITING_OPPONENT_LOADING, AP_DISCONNECT_WHEN_PLAYING_ME, AP_DISCONNECT_WHEN_PLAYING_ME_WARNING});
}

void GS_ActionPhase::f_Public_Reconnect_Fail() {
    // m_ReconectTotalTime is compared with the clock, so it is a deadline, not a duration. Before
    // it a failed attempt leads to another; after it nothing more is tried from here.
    if (world().clock().now() < m_ReconectTotalTime) {
        cNetworkGameServerController::Instance()->f_Public_Client_Reconnect();
    }
}

// The end of the attempts: the warning gives way to the final dialog. f_Public_Reconnect_Done
// cancels this callback by its name.
void GS_ActionPhase::f_Callback_Reconnect_Fail() {
    f_RemoveDialogs({AP_WAITING_OPPONENT_LOADING, AP_DISCONNECT_WHEN_PLAYING_ME_WARNING});
    cDialogController::Instance()->f_Public_ShowDialog(AP_DISCONNECT_WHEN_PLAYING_ME);
}

}  // namespace duskwend
