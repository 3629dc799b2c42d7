/*
 * Declares the call that registers the shell's component types.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerShellComponents(platform::ComponentTypes& types);

}  // namespace duskwend
