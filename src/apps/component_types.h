#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

/// Adds every component that the game's scenes and templates name: the platform's and the game's own.
void registerComponentTypes(platform::ComponentTypes& types);

}  // namespace duskwend
