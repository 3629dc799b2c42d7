/*
 * Declares the match components' registration; ComponentTypes is only forward-declared, which a
 * reference allows.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerMatchComponents(platform::ComponentTypes& types);

}  // namespace duskwend
