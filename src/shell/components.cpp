/*
 * Hands the shell's component classes to the platform's type registry in one call. What they share
 * is only this list: a class that is missing from it is not registered here, even if its header is
 * included above.
 */
#include "shell/components.h"

#include "platform/scene/component_types.h"
#include "shell/auto_destroy_effect.h"
#include "shell/button_controller.h"
#include "shell/effect_gold.h"
#include "shell/fix_layouts.h"
#include "shell/frame_rate.h"
#include "shell/global_settings.h"
#include "shell/input_text_controller.h"
#include "shell/language_controller.h"
#include "shell/main.h"
#include "shell/markers.h"
#include "shell/menu_events.h"
#include "shell/particle_controller.h"
#include "shell/physics_update_rate.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"
#include "shell/text_controller.h"

namespace duskwend {

void registerShellComponents(platform::ComponentTypes& types) {
    types.add<cMain, cGlobalSettings, cResourceController, cLanguageController, cSoundController, PhysicsUpdateRate>();
    types.add<cFrameRate, cButtonController, cTextController, cOpenEggEvent, cScrollCardChangeValue>();
    // cFixLayout is not listed with its two subclasses because it is abstract: f_Public_Fix is
    // pure virtual there.
    types.add<cEffectGold, cFixHorizonalLayoutGroup, cFixVerticalScrollView, cInputTextController>();
    types.add<cParticleController, cAutoDestroyEffect, GS_Network>();
}

}  // namespace duskwend
