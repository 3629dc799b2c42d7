/*
 * Declares the registration of the data components with the platform.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerDataComponents(platform::ComponentTypes& types);

}  // namespace duskwend
