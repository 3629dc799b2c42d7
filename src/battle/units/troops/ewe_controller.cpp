/*
 * Drives the ordinary attack cycle with wounded allies as targets. The zone triggers keep two
 * lists of allies, in sight and in reach, and the searches pick a patient from them: one in reach
 * is healed at once, one in sight is walked to. After each heal and its delay she stays with the
 * same patient while it is hurt, then looks for another, and stands down if there is none.
 */
#include "battle/units/troops/ewe_controller.h"

namespace duskwend {

using enum CHARACTER_GENERAL_STATE;

void cEweController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_HealPoint = f_Protected_CardValueAtLevel("HP", -1, node().get<cEweProperties>()->m_HealPoint);
}

// Zones

void cEweController::f_Public_TriggerEnterSeeZone(Node& triggerGO) {
    const NodeRef ally = f_Protected_Zone_NoticeUnit(triggerGO, _characterJobType());
    // A unit that enters twice is listed once, so a single exit removes it.
    if (ally) f_List_AddOnce(m_APCharGOSupporter.m_SeeZoneAllyList, ally);
}

void cEweController::f_Public_TriggerExitSeeZone(Node& triggerGO) {
    std::erase(m_APCharGOSupporter.m_SeeZoneAllyList, f_Unit_OfMainZone(triggerGO));
}

void cEweController::f_Public_TriggerEnterAttackZone(Node& triggerGO) {
    const NodeRef ally = f_Protected_Zone_NoticeUnit(triggerGO, _characterJobType());
    if (!ally) return;
    f_List_AddOnce(m_APCharGOSupporter.m_AttackZoneAllyList, ally);
    // The ally is listed even while she is invisible, so that a later search can still find it.
    if (!_isInvisible()) f_Behaviour_Main(BEHAVIOUR_STATE::ALLY_IN_ATTACK_ZONE, ally);
}

void cEweController::f_Public_TriggerExitOutOfAttackZone(Node& triggerGO) {
    std::erase(m_APCharGOSupporter.m_AttackZoneAllyList, f_Unit_OfMainZone(triggerGO));
}

// Behaviour

void cEweController::f_Behaviour_AfterSpawn_Step2() {
    if (!f_Private_FindNewAllyNeedToHealAndProcess()) f_Protected_Common_StandDown();
}

void cEweController::f_Behaviour_AllyInAttackZone(NodeRef /*entityGO*/) {
    // Cutting the spawn short would leave her without a main zone, and so beyond all harm.
    if (m_GeneralState == NONE || m_GeneralState == SPAWN) return;
    // The one she was walking to may have been healed meanwhile.
    if (!f_Private_FindNewAllyNeedToHealAndProcess() && m_GeneralState == MOVING_TO_ENEMY) {
        // She was walking to someone, and the search found nobody to heal, so the walk has lost
        // its purpose.
        f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    }
}

void cEweController::f_Protected_Virtual_Skill_MainProcess() {
    // An ally wounded while already inside a zone sets off no trigger; this check is what notices
    // it when she is idle.
    if (!_isInvisible() && f_Protected_Common_IsUnengaged()) f_Private_FindNewAllyNeedToHealAndProcess();
}

void cEweController::f_Behaviour_Attack() {
    if (const NodeRef ally = _enemy()) {
        f_Unit_Heal(ally, m_HealPoint);
        f_Unit_ShowHeal(ally);
    }
    f_Protected_Common_FollowThrough();
}

void cEweController::f_Behaviour_EndOfAttack() {
    // Cleaned first, because leftover entries would make the list look occupied in the test below.
    m_APCharGOSupporter.f_Public_CleanAllies();
    // An attacker takes the delay in any case. A protector does so only with an ally in sight, and
    // otherwise stands down at once.
    if (f_Protected_IsAttacker() || !m_APCharGOSupporter.m_SeeZoneAllyList.empty()) {
        f_Protected_Common_ChangeGeneralState(DELAYING_AFTER_ATTACK);
    } else {
        f_Protected_Common_StandDown();
    }
}

void cEweController::f_Behaviour_AfterDelayAttack() {
    m_APCharGOSupporter.f_Public_CleanAllies();
    if (f_Private_CheckContinueHeal()) return;
    // The old patient is healed or out of sight by now. It is released before the search, so that
    // standing down leaves no target behind.
    f_Protected_EnemyGO_Clear();
    if (!f_Private_FindNewAllyNeedToHealAndProcess()) f_Protected_Common_StandDown();
}

// Choosing whom to heal

bool cEweController::f_Private_Tend(NodeRef ally, CHARACTER_GENERAL_STATE state) {
    // The target is set before the state that acts on it. On failure the state is left alone, so
    // callers can try the next choice.
    if (!ally || !f_Protected_EnemyGO_CheckAndSet_AliveGO(ally)) return false;
    f_Protected_Common_ChangeGeneralState(state);
    return true;
}

bool cEweController::f_Private_CheckContinueHeal() {
    const NodeRef ally = _enemy();
    if (!ally || !f_Unit_IsHurt(ally)) return false;
    // Still hurt and in reach means another heal on the spot; hurt but only in sight means walking
    // after it.
    if (f_List_Contains(m_APCharGOSupporter.m_AttackZoneAllyList, ally)) return f_Private_Tend(ally, ATTACKING_1);
    return f_List_Contains(m_APCharGOSupporter.m_SeeZoneAllyList, ally) && f_Private_Tend(ally, MOVING_TO_ENEMY);
}

bool cEweController::f_Private_FindNewAllyNeedToHealAndProcess() {
    m_APCharGOSupporter.f_Public_CleanAllies();
    // The second search runs only if the first gave nobody she could tend, so reach goes before
    // sight.
    return f_Private_Tend(f_Private_FindAllyNeedToHealInAttackZone(), ATTACKING_1) ||
           f_Private_Tend(f_Private_FindAllyNeedToHealInSeeZone(), MOVING_TO_ENEMY);
}

/// The nearest of the wounded in reach, or failing that herself.
NodeRef cEweController::f_Private_FindAllyNeedToHealInAttackZone() const {
    // A copy, since the healthy are struck out of it and the zone list must keep them.
    UnitList wounded = m_APCharGOSupporter.m_AttackZoneAllyList;
    std::erase_if(wounded, std::not_fn(f_Unit_IsHurt));
    if (wounded.empty() && _isLostHP()) return node();
    return m_APCharGOSupporter.f_Find_ClosestEnemy(m_CurrentPosition, wounded, false);
}

/// The farthest of the wounded in sight. Nobody in reach is wounded when this is asked.
NodeRef cEweController::f_Private_FindAllyNeedToHealInSeeZone() const {
    NodeRef farthest;
    float best = 0;
    for (const NodeRef& ally : m_APCharGOSupporter.m_SeeZoneAllyList) {
        const float distance = glm::distance(m_CurrentPosition, ally->position());
        // With wounded allies at 3 and 7 and an unhurt one at 9, the one at 7 is chosen.
        if (distance > best && f_Unit_IsHurt(ally)) {
            best = distance;
            farthest = ally;
        }
    }
    return farthest;
}

}  // namespace duskwend
