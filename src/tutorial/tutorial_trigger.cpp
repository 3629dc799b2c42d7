/*
 * Moves the tutorial on when the trader's main zone enters a volume of the spawning kind.
 */
#include "tutorial/tutorial_trigger.h"

#include "battle/session/action_phase.h"
#include "battle/units/unit.h"
#include "shell/convertor.h"

namespace duskwend {

void cTutorialTrigger::configure(Fields& fields) {
    fields.read("m_TutorialTriggerType", m_TutorialTriggerType, {"TRADER_COLLIDE_TO_SPAWN", "CLICK_COLLIDER"});
}

void cTutorialTrigger::onTriggerEnter(Node& other) {
    // Name and tag must both match, so another node with the trader's tag does not set it off.
    const bool isTrader =
        other.name() == k_MainZoneName && cConvertor::f_Convert_Tag_To_StringAndCheck(other.tag(), TAG_INDEX::TRADER);
    if (!isTrader || m_TutorialTriggerType != TUTORIAL_TRIGGER_TYPE::TRADER_COLLIDE_TO_SPAWN) return;
    GS_ActionPhase::Instance()->f_Public_Tutorial_ChangeStep();
    // With the node gone, the step cannot change twice.
    node().destroy();
}

}  // namespace duskwend
