/*
 * Runs the client's end of the room connection: opening it, closing it, renewing it, and judging
 * which scenes, spawns and removals are accepted. m_Reconnection steers the callbacks: while it is
 * NONE, a connect or a loss belongs to a first connection and a loss is told to the current
 * screen; otherwise both go to the f_Public_ClientCallback methods. Closing on purpose sets it
 * back to NONE.
 */
#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "shell/main.h"
#include "shell/maps.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

void cNetworkGameServerController::f_Public_ClientCommon_SettingAndStartClient(const std::string& serverIP,
                                                                               int serverPort,
                                                                               const std::string& seatTicket,
                                                                               std::uint32_t connectCode) {
    log::info("Connect to server");
    // Clears away any earlier connection and its players, and puts m_Reconnection back to NONE, so
    // that onClientConnect takes what follows for a first connection.
    f_Public_DisconnectClient();
    setAddress(serverIP);
    setPort(serverPort);
    setTicket(seatTicket);
    setConnectCode(connectCode);
    startClient();
}

void cNetworkGameServerController::onClientConnect() {
    if (m_Reconnection == RECONNECTION::NONE) return cMain::Instance()->f_Public_LogEvent_AllCards(LOG_CARD_TYPE::PICK);
    f_Public_ClientCallback_OnConnected();
}

void cNetworkGameServerController::onClientDisconnect() {
    log::info("Lost the connection to {}:{}", address(), port());
    // Players go in either case, before the choice below between a renewed connection and a first
    // one.
    f_Private_DestroyPlayers();
    if (m_Reconnection != RECONNECTION::NONE) return f_Public_ClientCallback_OnDisconnected();

    // Between two scenes the state still names the screen that has gone.
    const GAME_STATE state = cMain::Instance()->m_CurrentGS;
    if (const auto battle = GS_ActionPhase::Instance(); battle && state == GAME_STATE::ACTION_PHASE) {
        battle->f_Public_Disconnected(true);
    } else if (const auto menu = GS_MainMenu::Instance(); menu && state == GAME_STATE::MAIN_MENU) {
        menu->f_Public_ClientDisconnectedFromServer();
    }
}

bool cNetworkGameServerController::acceptsScene(const std::string& name) const {
    for (int map = k_FirstMap; map <= k_LastMap; ++map) {
        if (name == cMain::f_Public_ActionPhaseSceneName(map)) return !GS_ActionPhase::Instance();
    }
    return false;
}

// All else on the field counts on the trader, which comes first and stays to the end.

bool cNetworkGameServerController::acceptsSpawn(const std::string& spawnableTemplate) const {
    // With no battle screen nothing may spawn. With one, the trader passes only while the battle
    // waits for it, and any other template only once m_TraderController is set.
    const Handle<GS_ActionPhase> battle = GS_ActionPhase::Instance();
    if (!battle) return false;
    return spawnableTemplate == "trader" ? battle->_isWaitingToSpawnTrader()
                                         : static_cast<bool>(battle->m_TraderController);
}

bool cNetworkGameServerController::acceptsRemoval(const Node& object) const {
    return !object.tryGet<cTraderController>();
}

void cNetworkGameServerController::f_Public_DisconnectClient() {
    m_Reconnection = RECONNECTION::NONE;
    stopClient();
    f_Private_DestroyPlayers();
}

void cNetworkGameServerController::f_Private_DestroyPlayers() {
    // The loop runs over a fresh list, so an entry erased from m_AllPlayerList meanwhile cannot
    // upset it.
    for (const Handle<cPlayer>& player : f_Private_LivePlayers()) player->node().destroy();
}

void cNetworkGameServerController::f_Public_Client_Reconnect() {
    // An empty address means that there is no room to go back to. Otherwise the settings of the
    // last connection are used as they stand.
    if (address().empty()) return;
    log::info("Reconnect");
    log::info("{}:{}", address(), port());
    // Set before the start, so that the callbacks of this attempt already take the reconnection
    // path.
    m_Reconnection = RECONNECTION::CONNECTING;
    startClient();
}

void cNetworkGameServerController::f_Public_ClientCallback_OnConnected() {
    log::info("Connected to server");
    m_Reconnection = RECONNECTION::CONNECTED;
    if (const auto battle = GS_ActionPhase::Instance()) battle->f_Public_Reconnect_Done();
}

void cNetworkGameServerController::f_Public_ClientCallback_OnDisconnected() {
    // A loss while still CONNECTING means that the attempt itself failed, so it is reported as an
    // error with Closed as the reason. After CONNECTED it is only logged.
    if (m_Reconnection == RECONNECTION::CONNECTING) {
        f_Public_ClientCallback_OnError(static_cast<short>(platform::net::Transport::Event::Kind::Closed));
    }
    log::info("Disconnected from server");
}

void cNetworkGameServerController::f_Public_ClientCallback_OnError(short messageType) {
    log::warning("Error connecting netMsg{}", messageType);
}

}  // namespace duskwend
