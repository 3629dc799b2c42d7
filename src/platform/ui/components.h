/*
 * Declares the one call that registers the interface's components.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace platform::ui {

void registerComponents(ComponentTypes& types);

}  // namespace platform::ui
