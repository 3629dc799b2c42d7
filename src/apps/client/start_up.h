#pragma once

#include "apps/client/options.h"

namespace platform {
class World;
}

namespace duskwend {

/// Makes a new world the game's client: its components, its profile and the start scene. The world must have its
/// Settings. Throws an Error when the profile or the content cannot be read.
void startClient(platform::World& world, const ClientOptions& options);

}  // namespace duskwend
