/*
 * Declares the menu's component registration, with the registry only forward-declared.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerMenuComponents(platform::ComponentTypes& types);

}  // namespace duskwend
