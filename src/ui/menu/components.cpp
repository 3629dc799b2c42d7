/*
 * Adds the menu's four component classes to the type registry that the caller passes in, all in
 * one list.
 */
#include "ui/menu/components.h"

#include "platform/scene/component_types.h"
#include "ui/menu/fast_add_card_controller.h"
#include "ui/menu/fast_remove_card_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {

void registerMenuComponents(platform::ComponentTypes& types) {
    types.add<GS_SplashScreen, GS_MainMenu, cFastAddCardController, cFastRemoveCardController>();
}

}  // namespace duskwend
