/*
 * Gathers the component registrations of the platform and the game into one call, which fills the
 * table it is handed. The client and the room both make that call before they load the start
 * scene.
 */
#include "apps/component_types.h"

#include "battle/net/components.h"
#include "battle/session/components.h"
#include "battle/units/components.h"
#include "data/components.h"
#include "net/master/components.h"
#include "platform/animation/components.h"
#include "platform/navigation/components.h"
#include "platform/net/components.h"
#include "platform/physics/components.h"
#include "platform/render/components.h"
#include "platform/scene/component_types.h"
#include "platform/ui/components.h"
#include "shell/components.h"
#include "tutorial/components.h"
#include "ui/menu/components.h"

namespace duskwend {

void registerComponentTypes(platform::ComponentTypes& types) {
    platform::registerAnimationComponents(types);
    platform::ui::registerComponents(types);
    platform::registerNavigationComponents(types);
    platform::registerNetComponents(types);
    platform::registerPhysicsComponents(types);
    registerShellComponents(types);
    registerDataComponents(types);
    registerMasterClientComponents(types);
    registerBattleSessionComponents(types);
    // Adds the match controller and the player. The list is shared, so the client knows these
    // types as well as the room.
    registerMatchComponents(types);
    registerUnitComponents(types);
    registerMenuComponents(types);
    registerTutorialComponents(types);
    platform::registerRenderComponents(types);
}

}  // namespace duskwend
