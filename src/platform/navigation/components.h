/*
 * Declares the function that registers the navigation components.
 */
#pragma once

namespace platform {

class ComponentTypes;

void registerNavigationComponents(ComponentTypes& types);

}  // namespace platform
