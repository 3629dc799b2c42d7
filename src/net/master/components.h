/*
 * Declares the registration call, for which a forward-declared table is enough.
 */
#pragma once

namespace platform {
class ComponentTypes;
}

namespace duskwend {

void registerMasterClientComponents(platform::ComponentTypes& types);

}  // namespace duskwend
