/*
 * Puts the online match's two component types, the room's controller and the player, into the
 * given table.
 */
#include "battle/net/components.h"

#include "battle/net/game_server_controller.h"
#include "battle/net/player.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerMatchComponents(platform::ComponentTypes& types) {
    types.add<cNetworkGameServerController, cPlayer>();
}

}  // namespace duskwend
