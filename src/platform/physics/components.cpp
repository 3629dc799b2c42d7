/*
 * Registers the four concrete collider types with the given `ComponentTypes`, in a single call.
 */
#include "platform/physics/components.h"

#include "platform/physics/collider.h"
#include "platform/scene/component_types.h"

namespace platform {

void registerPhysicsComponents(ComponentTypes& types) {
    types.add<SphereCollider, CapsuleCollider, BoxCollider, TerrainCollider>();
}

}  // namespace platform
