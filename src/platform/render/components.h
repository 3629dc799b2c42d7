/*
 * Declares the call that registers the render components.
 */
#pragma once

namespace platform {

class ComponentTypes;

void registerRenderComponents(ComponentTypes& types);

}  // namespace platform
