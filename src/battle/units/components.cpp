/*
 * Registers the component classes of battle units with the platform's type registry, in one
 * function that groups them by troops, projectiles, spells and map zones. The classes are passed
 * as template arguments, which is why the header of each group is included above.
 */
#include "battle/units/components.h"

#include "battle/units/animation_events.h"
#include "battle/units/bullets/bullet_collider_trigger.h"
#include "battle/units/bullets/curve_bullet_movement.h"
#include "battle/units/bullets/straight_bullet_movement.h"
#include "battle/units/bullets/target_bullet_movement.h"
#include "battle/units/character_collider_trigger.h"
#include "battle/units/hp_supporter.h"
#include "battle/units/skin_supporter.h"
#include "battle/units/spells/spell_heal.h"
#include "battle/units/spells/spell_illusion.h"
#include "battle/units/spells/spell_meteor.h"
#include "battle/units/spells/spell_poison.h"
#include "battle/units/spells/spell_rage.h"
#include "battle/units/spells/spell_root.h"
#include "battle/units/spells/spell_stone_rain.h"
#include "battle/units/troops/bulba_controller.h"
#include "battle/units/troops/captain_turtle_controller.h"
#include "battle/units/troops/champion_controller.h"
#include "battle/units/troops/chun_rider_controller.h"
#include "battle/units/troops/conca_controller.h"
#include "battle/units/troops/ewe_controller.h"
#include "battle/units/troops/golem_controller.h"
#include "battle/units/troops/pokn_pom_controller.h"
#include "battle/units/troops/shaman_controller.h"
#include "battle/units/troops/sousou_controller.h"
#include "battle/units/zones/invisible_zone_trigger.h"
#include "battle/units/zones/swamp_zone_trigger.h"
#include "platform/scene/component_types.h"

namespace duskwend {

void registerUnitComponents(platform::ComponentTypes& types) {
    // The base controller is registered as a component in its own right, next to the specialised
    // kinds below.
    types
        .add<cCharacterController, cCharacterProperties, cCharacterColliderTrigger, cAPHPSupporter, cAPSkinSupporter>();
    types.add<cAnimationEventTrigger, cAnimatorEventTrigger, cAnimatorEventsCommon>();

    // These two controllers have no properties class of their own in this list, unlike the troops
    // that follow.
    types.add<cWalkingRangeCharacterController, cFlyingRangeCharacterController>();
    // From here each troop registers a controller together with its properties. A new troop kind
    // needs both added, along with its header.
    types.add<cBulbaController, cBulbaProperties>();
    types.add<cCaptainTurtleController, cCaptainTurtleProperties>();
    types.add<cChampionController, cChampionProperties>();
    types.add<cChunRiderController, cChunRiderProperties>();
    types.add<cConcaController, cConcaProperties>();
    types.add<cEweController, cEweProperties>();
    types.add<cGolemController, cGolemProperties>();
    types.add<cPoknPomController, cPoknPomProperties>();
    types.add<cShamanController, cShamanProperties>();
    types.add<cSouSouController, cSouSouProperties>();

    // Movement and collision are separate components from the troop-specific bullets on the next
    // line, so both groups have to be registered.
    types.add<cTargetBulletMovement, cCurveBulletMovement, cStraightBulletMovement, cBulletColliderTrigger>();
    types.add<cBulbaBullet, cConcaBullet, cShamanBullet, cChunRiderBullet>();
    // Each spell is a single component with no properties partner. Speed multipliers do not appear
    // in any group, because cSpeedSupporter is a plain class and not a Component.
    types.add<cSpellStoneRain, cSpellMeteor, cSpellHeal, cSpellRoot, cSpellIllusion, cSpellPoison, cSpellRage>();
    types.add<cInvisibleZoneTrigger, cSwampZoneTrigger>();
}

}  // namespace duskwend
