/*
 * Gives the troop a single rallying skill. The skill check lets it through between actions,
 * entering the cast uses it up, and the skill event then turns the friends in the radius on this
 * troop's target.
 */
#include "battle/units/troops/pokn_pom_controller.h"

#include "battle/session/action_phase.h"

namespace duskwend {

void cPoknPomController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_AOESkillRadius = f_Protected_CardValue("RAD", node().get<cPoknPomProperties>()->m_AOESkillRadius);
}

bool cPoknPomController::f_Protected_Virtual_Skill_CanCastSkill() {
    return m_CanCastSkill && f_Protected_Common_IsBetweenActions();
}

void cPoknPomController::f_Protected_Virtual_Skill_ChangeToCastSkillState() {
    // Nothing here sets the flag again, so a cast that is cut short is spent as well.
    m_CanCastSkill = false;
    cCharacterController::f_Protected_Virtual_Skill_ChangeToCastSkillState();
}

void cPoknPomController::f_Protected_Virtual_Skill_ProcessSkillEvent() {
    // Passing its own side makes this a search for friends, whatever the function is called.
    const UnitList friends = GS_ActionPhase::Instance()->f_Public_Find_EnemyInRadius(
        _characterJobType(), m_CurrentPosition, m_AOESkillRadius, false);
    for (const NodeRef& troop : friends) f_Unit_Troop(troop)->f_Public_Common_SwitchTarget(_enemy());
}

}  // namespace duskwend
