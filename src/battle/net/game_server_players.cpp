/*
 * Provides the one controller and keeps the list of players that the rest of the class works from.
 * Players are added and taken out by handle, and f_Private_LivePlayers filters that list afresh at
 * each call.
 */
#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"

namespace duskwend {

Handle<cNetworkGameServerController> cNetworkGameServerController::Instance() {
    if (const auto found = FoundSingleton<cNetworkGameServerController>::Instance()) return found;
    return world().instantiate("match_network")->get<cNetworkGameServerController>();
}

std::vector<const platform::net::CallTable*> cNetworkGameServerController::callTables() const {
    return {&cPlayer::callTable(), &cCharacterController::callTable(), &cTraderController::callTable()};
}

void cNetworkGameServerController::f_Public_PlayerSpawned(Handle<cPlayer> player) {
    m_AllPlayerList.push_back(player);
}

void cNetworkGameServerController::f_Public_PlayerDisconnected(Handle<cPlayer> player) {
    // Handles that have gone empty are swept out along with the given player.
    std::erase_if(m_AllPlayerList, [&](const Handle<cPlayer>& entry) { return !entry || entry == player; });
}

/// In the room, a connection that has not been admitted is no player yet.
std::vector<Handle<cPlayer>> cNetworkGameServerController::f_Private_LivePlayers() const {
    // Handles can be empty or point to a node about to be destroyed, so both are passed over here.
    std::vector<Handle<cPlayer>> players;
    for (const Handle<cPlayer>& player : m_AllPlayerList) {
        if (player && !player->node().isDoomed() && (player->isClient() || player->_isAdmitted())) {
            players.push_back(player);
        }
    }
    return players;
}

bool cNetworkGameServerController::f_Public_CheckJobDisconnectConnect(JOB_TYPE jobType) const {
    // Also true for a side that has not come yet: with only a PROTECTOR live, asking for ATTACKER
    // gives true, and with nobody live either side does.
    return std::ranges::none_of(f_Private_LivePlayers(), [&](const Handle<cPlayer>& player) {
        return player->m_MyPlayerData.m_JobType == jobType;
    });
}

}  // namespace duskwend
