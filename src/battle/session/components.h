/*
 * Declares the function that registers the battle session's component types.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerBattleSessionComponents(platform::ComponentTypes& types);

}  // namespace duskwend
