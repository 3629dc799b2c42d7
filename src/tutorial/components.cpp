/*
 * Adds the tutorial's four component classes to the given type registry in one call, so a new
 * tutorial component must join that list.
 */
#include "tutorial/components.h"

#include "platform/scene/component_types.h"
#include "tutorial/animator_events_tutorial.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_text_controller.h"
#include "tutorial/tutorial_trigger.h"

namespace duskwend {

void registerTutorialComponents(platform::ComponentTypes& types) {
    types.add<cTutorialController, cTutorialTextController, cTutorialTrigger, cAnimatorEventsTutorial>();
}

}  // namespace duskwend
