#include "apps/component_types.h"

#include "platform/animation/components.h"
#include "platform/scene/component_types.h"
#include "platform/ui/components.h"

namespace duskwend {

void registerComponentTypes(platform::ComponentTypes& types) {
    platform::registerAnimationComponents(types);
    platform::ui::registerComponents(types);
}

}  // namespace duskwend
