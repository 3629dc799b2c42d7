/*
 * Adds the navigation components, NavSurface and NavAgent, to a ComponentTypes registry in one
 * call.
 */
#include "platform/navigation/components.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/component_types.h"

namespace platform {

void registerNavigationComponents(ComponentTypes& types) {
    types.add<NavSurface, NavAgent>();
}

}  // namespace platform
