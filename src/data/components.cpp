/*
 * Registers the data manager as a component type with the platform.
 */
#include "data/components.h"

#include "data/data_manager.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerDataComponents(platform::ComponentTypes& types) {
    types.add<cDataManager>();
}

}  // namespace duskwend
