/*
 * Declares the registration of the colliders, needing `ComponentTypes` only by name.
 */
#pragma once

namespace platform {

class ComponentTypes;

void registerPhysicsComponents(ComponentTypes& types);

}  // namespace platform
