/*
 * Hides a troop that stands in grass and brings it back into view. The bush check casts rays below
 * the troop and, on a hit, calls the one switch through which the hidden flag changes here. That
 * switch blinks the main trigger zone, then sets the skin and the HP bar to match the flag.
 */
#include "battle/session/action_phase.h"
#include "battle/units/character_controller.h"
#include "battle/units/hp_supporter.h"
#include "battle/units/skin_supporter.h"
#include "battle/units/zones/invisible_zone_trigger.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

constexpr float k_BushRayRaise = 10;
constexpr float k_BushRayLength = 40;
constexpr float k_MainZoneBlinkTime = 0.01f;

}  // namespace

void cCharacterController::f_Private_Invisible_CheckBush() {
    const auto findBelow = [this](LAYER_INDEX layer) {
        return platform::physics().raycastDown(m_CurrentPosition, k_BushRayRaise, k_BushRayLength, f_LayerMask(layer));
    };
    if (!findBelow(LAYER_INDEX::GRASS)) return;

    // A flyer hovers above the bush's volume, so it has to announce itself.
    if (m_MoveZone == MOVE_ZONE::AIR) {
        if (const auto bush = findBelow(LAYER_INDEX::INVISIBLE_ZONE)) {
            bush->node->get<cInvisibleZoneTrigger>()->f_Public_AddGO(m_TriggerMainZone);
        }
    }
    f_Private_Invisible_ViewMainProcess(true);
}

void cCharacterController::f_Private_Invisible_ViewMainProcess(bool isInvisible) {
    // A call that changes nothing ends here, so the zone does not blink again and the battle is
    // not told twice of the same break.
    if (m_IsInvisible == isInvisible) return;
    m_IsInvisible = isInvisible;

    // Everyone around sees the troop leave and come anew, and so decides again whether it can be seen.
    m_TriggerMainZone->setActive(false);
    after("f_Private_Invisible_ResetTrigger", k_MainZoneBlinkTime, [this] { f_Private_Invisible_ResetTrigger(); });

    f_Private_Invisible_OnOffSkin(isInvisible);
    if (isInvisible) {
        m_APHPSupporter->f_Public_HideHPBar();
    } else {
        GS_ActionPhase::Instance()->f_Public_GameObject_CharacterBreakInvisible();
        m_APHPSupporter->f_Public_ShowHPBar(m_CurrentPosition);
    }
}

void cCharacterController::f_Private_Invisible_OnOffSkin(bool isInvisible) {
    // With m_CanSeeInvisible true the renderers stay on in both states and the material tells them
    // apart. With it false a hidden troop is not drawn at all, and its material is left alone.
    m_APSkinSupporter->f_Public_EnableRenderers(!isInvisible || m_CanSeeInvisible);
    if (!m_CanSeeInvisible) return;
    if (isInvisible) {
        m_APSkinSupporter->f_Public_ChangeToInvisibleMaterial();
    } else {
        m_APSkinSupporter->f_Public_ChangeToNormalMaterial();
    }
}

void cCharacterController::f_Private_ShowHPBarUnlessHiding() {
    if (!m_IsInvisible) m_APHPSupporter->f_Public_ShowHPBar(m_CurrentPosition);
}

}  // namespace duskwend
