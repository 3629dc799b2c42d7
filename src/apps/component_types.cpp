#include "apps/component_types.h"

#include "platform/animation/components.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerComponentTypes(platform::ComponentTypes& types) {
    platform::registerAnimationComponents(types);
}

}  // namespace duskwend
