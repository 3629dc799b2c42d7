// The player's life on every peer, and the sending of its messages.

#include "battle/net/player.h"

#include "battle/net/game_server_controller.h"
#include "battle/net/struct_serializer.h"
#include "battle/session/action_phase.h"
#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

// The table is built on the first call and shared by all players. Being a member, this function
// can bind the private Cmd_ and Rpc_ methods. Each is tied to its id constant.
const platform::net::CallTable& cPlayer::callTable() {
    using platform::net::clientCall;
    using platform::net::command;
    static const platform::net::CallTable table{
        "cPlayer",
        {
            command<&cPlayer::Cmd_RequestChat>(kCmdCmd_RequestChat, "Cmd_RequestChat"),
            command<&cPlayer::Cmd_RequestProtect>(kCmdCmd_RequestProtect, "Cmd_RequestProtect"),
            command<&cPlayer::Cmd_RequestAttack>(kCmdCmd_RequestAttack, "Cmd_RequestAttack"),
            command<&cPlayer::Cmd_PlayerTroop>(kCmdCmd_PlayerTroop, "Cmd_PlayerTroop"),
            command<&cPlayer::Cmd_RequestSpawnObject>(kCmdCmd_RequestSpawnObject, "Cmd_RequestSpawnObject"),
            command<&cPlayer::Cmd_RequestSpawnCard>(kCmdCmd_RequestSpawnCard, "Cmd_RequestSpawnCard"),
            command<&cPlayer::Cmd_RequestSpawnTrader>(kCmdCmd_RequestSpawnTrader, "Cmd_RequestSpawnTrader"),
            command<&cPlayer::Cmd_RequestChangeScene>(kCmdCmd_RequestChangeScene, "Cmd_RequestChangeScene"),
            clientCall<&cPlayer::Rpc_Chat>(kRpcRpc_Chat, "Rpc_Chat"),
            clientCall<&cPlayer::Rpc_StartGame>(kRpcRpc_StartGame, "Rpc_StartGame"),
            clientCall<&cPlayer::Rpc_SetPlayerData>(kRpcRpc_SetPlayerData, "Rpc_SetPlayerData"),
            clientCall<&cPlayer::Rpc_EndGame>(kRpcRpc_EndGame, "Rpc_EndGame"),
            clientCall<&cPlayer::Rpc_PlayWithBot>(kRpcRpc_PlayWithBot, "Rpc_PlayWithBot"),
            clientCall<&cPlayer::Rpc_DestroyCharacter>(kRpcRpc_DestroyCharacter, "Rpc_DestroyCharacter"),
            clientCall<&cPlayer::Rpc_TraderLevel>(kRpcRpc_TraderLevel, "Rpc_TraderLevel"),
        }};
    return table;
}

// Runs for each player object on a peer, the opponent's included, so registration comes before the
// local check. Only the local player goes on to the menu and the introduction.
void cPlayer::start() {
    const auto room = cNetworkGameServerController::Instance();
    room->f_Public_PlayerSpawned(this);
    if (!isLocalPlayer()) return;

    // The player may have cancelled, or left the menu, while the connection was being made.
    const auto menu = GS_MainMenu::Instance();
    // The menu is tested for null before it is asked about the search. If any condition fails, the
    // connection is dropped and the player never introduces themselves.
    if (cMain::Instance()->m_CurrentGS != GAME_STATE::MAIN_MENU || !menu || !menu->_isSearching()) {
        return f_Public_CancelSearch();
    }
    menu->f_Public_ClientConnectedToServer();
    // Must precede the introduction: Rpc_SetPlayerData finds the object that stores the opponent's
    // data through this, and drops the data while it is unset.
    room->set_currentClientPlayer(this);
    f_Private_Introduce();
}

// Fills the local copy from the saved account and deck, then sends that same copy, so both ends
// start from the same data.
void cPlayer::f_Private_Introduce() {
    const cDataManager& data = *cDataManager::Instance();
    m_MyPlayerData = {
        .m_AliasID = cNetworkMasterServerRequestConnector::Instance()->_aliasID(),
        .m_SelectedTroops = data.m_CardManager.f_Public_SelectedCards_GetSavingString(),
        .m_JobType = data._jobType(),
        .m_PlayerLevel = data.m_UserAccountManager._currentLevel(),
        .m_PlayerName = data._userName(),
        .m_PlayerRank = data._totalRankPoints(),
    };
    // The introduction goes first because the room acts on little else before admission. The scene
    // request may still arrive while admission is pending; the room then remembers it and carries
    // it out once the player is seated.
    send<&cPlayer::Cmd_PlayerTroop>(m_MyPlayerData);
    send<&cPlayer::Cmd_RequestChangeScene>();
}

// Also used when a bot takes the opponent's place, so whatever the next battle needs has to be set
// after this call. On another player's object it does nothing.
void cPlayer::f_Public_CancelSearch() {
    if (!isLocalPlayer()) return;
    cNetworkGameServerController::Instance()->f_Public_DisconnectClient();
    cDataManager::Instance()->f_Public_ResetPlayingMode();
    cDataManager::Instance()->m_CardManager.f_Public_Common_ResetPlayingCards();
}

// Unlike f_Public_CancelSearch, this leaves the playing mode and the deck as they are.
void cPlayer::f_Public_QuitGame() {
    if (isLocalPlayer()) cNetworkGameServerController::Instance()->f_Public_DisconnectClient();
}

void cPlayer::onApplicationQuit() {
    // Set before the local check, so that onDestroy also stays quiet for the opponent's object.
    m_IsQuit = true;
    if (!isLocalPlayer()) return;
    log::info("The application quits during a match");
    f_Public_QuitGame();
}

// Does nothing during shutdown, when the other objects it would call may be going away too.
// Otherwise the controller hears of the departure on every peer, and a client in a battle also
// tells its screen.
void cPlayer::onDestroy() {
    if (m_IsQuit || world().hasQuit()) return;
    cNetworkGameServerController::Instance()->f_Public_PlayerDisconnected(this);
    if (!isClient() || cMain::Instance()->m_CurrentGS != GAME_STATE::ACTION_PHASE) return;
    // The flag tells whose connection ended: true for this client's own player, false for the
    // other one.
    if (const auto screen = GS_ActionPhase::Instance()) screen->f_Public_Disconnected(isLocalPlayer());
}

// The room does not use `jobType`; it substitutes the side it admitted the player to. It also
// drops chats sent less than 0.2 seconds after the last accepted one.
void cPlayer::f_Public_ClientRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    send<&cPlayer::Cmd_RequestChat>(chatID, jobType);
}

// Counts only for an admitted protector, and at most once in five seconds: after an order accepted
// at second 10, the next can pass from second 15.
void cPlayer::f_Public_ClientRequest_Protect() {
    send<&cPlayer::Cmd_RequestProtect>();
}

// Counts only for an admitted attacker; unlike the protect order, it has no pause between uses.
void cPlayer::f_Public_ClientRequest_Attack() {
    send<&cPlayer::Cmd_RequestAttack>();
}

// The card travels as its number and type, and the room joins them into a CARD_ID again. No side
// is sent, and there is no reply here: the battle may still refuse the drop.
void cPlayer::f_Public_ClientRequest_SpawnCard(CARD_ID cardID, Vec3 position) {
    send<&cPlayer::Cmd_RequestSpawnCard>(cardID.m_CardIDNumber, cardID.m_CardType, position);
}

// The room counts this once for each player, then waits for the scene change before acting on it,
// so it may be sent early.
void cPlayer::f_Public_ClientRequest_SpawnTrader() {
    send<&cPlayer::Cmd_RequestSpawnTrader>();
}

void cPlayer::f_Public_ClientRequest_SpawnObject(const std::string& prefabName, Vec3 position) {
    send<&cPlayer::Cmd_RequestSpawnObject>(prefabName, position);
}

void cPlayer::f_Public_ServerRequest_Chat(EMOTICON_TYPE chatID, JOB_TYPE jobType) {
    send<&cPlayer::Rpc_Chat>(chatID, jobType);
}

void cPlayer::f_Public_ServerRequest_StartGame() {
    send<&cPlayer::Rpc_StartGame>();
}

// `playerData` must describe the player whose object this is: a client stores what arrives on an
// object other than its own as its opponent's data.
void cPlayer::f_Public_ServerRequest_SetPlayerData(const PLAYER_DATA& playerData) {
    send<&cPlayer::Rpc_SetPlayerData>(playerData);
}

// Both sides' points and scores go in one message, and each client picks its rank points by
// comparing the winner with its own side. A negative `chestID` means no chest, and `slot` counts
// from 1.
void cPlayer::f_Public_ServerRequest_EndGame(JOB_TYPE winnerJobType, int chestID, const std::string& chestAlias,
                                             int duration, int slot, int winnerRankPoint, int winnerScore,
                                             int loserRankPoint, int loserScore) {
    send<&cPlayer::Rpc_EndGame>(winnerJobType, chestID, chestAlias, duration, slot, winnerRankPoint, winnerScore,
                                loserRankPoint, loserScore);
}

// k_NoBot in either argument tells the client that there is no bot.
void cPlayer::f_Public_ServerRequest_ClientPlayWithBot(const std::string& botData, const std::string& botKey) {
    send<&cPlayer::Rpc_PlayWithBot>(botData, botKey);
}

void cPlayer::f_Public_ServerRequest_DestroyCharacter(NodeRef charGO) {
    send<&cPlayer::Rpc_DestroyCharacter>(charGO);
}

void cPlayer::f_Public_ServerRequest_TraderLevel(int traderLevel) {
    send<&cPlayer::Rpc_TraderLevel>(traderLevel);
}

}  // namespace duskwend
