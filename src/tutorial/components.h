/*
 * Declares the tutorial's registration call, needing only a forward-declared registry type.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerTutorialComponents(platform::ComponentTypes& types);

}  // namespace duskwend
