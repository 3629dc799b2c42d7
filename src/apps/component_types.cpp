#include "apps/component_types.h"

#include "platform/scene/component_types.h"

namespace duskwend {

void registerComponentTypes([[maybe_unused]] platform::ComponentTypes& types) {}

}  // namespace duskwend
