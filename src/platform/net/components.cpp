/*
 * Registers the networking component Identity with the given component types.
 */
#include "platform/net/components.h"

#include "platform/net/identity.h"
#include "platform/scene/component_types.h"

namespace platform {

void registerNetComponents(ComponentTypes& types) {
    types.add<net::Identity>();
}

}  // namespace platform
