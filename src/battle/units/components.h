#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

/// Troops, projectiles, spells and the zones of the maps.
void registerUnitComponents(platform::ComponentTypes& types);

}  // namespace duskwend
