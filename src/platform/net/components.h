/*
 * Declares the function that registers the networking components with a ComponentTypes.
 */
#pragma once

namespace platform {

class ComponentTypes;

void registerNetComponents(ComponentTypes& types);

}  // namespace platform
