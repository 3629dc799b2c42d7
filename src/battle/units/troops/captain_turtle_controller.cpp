/*
 * Lays a charge over the ordinary fight of the base class. Sighting a ranged enemy starts the
 * wind-up; a search that finds one already in reach goes straight to the blow. Animation events
 * then lead from wind-up to run and from the first half of the blow to the second, while the
 * target's entry into the attack zone turns the run into the blow. All these steps go through
 * f_Private_ChangeDetailState, which keeps m_DetailState, m_GeneralState, the agent and the
 * animator in step.
 */
#include "battle/units/troops/captain_turtle_controller.h"

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace duskwend {
namespace {

using Turtle = cCaptainTurtleController;

constexpr short k_FirstDetailState = static_cast<short>(CHARACTER_GENERAL_STATE::UNKNOWN);
constexpr int k_ChargeDamageMultiple = 2;

/// The two enumerations run in the same order.
int f_AnimationCode(Turtle::DETAIL_STATE state) {
    // CHARGING, for instance, is 3 among the states and 11 among the codes, 8 + 3. A state added
    // to one enumeration alone would shift the codes after it.
    return static_cast<int>(Turtle::DETAIL_ANIMATION_CODE::CHARGE_ATTACK1) + static_cast<int>(state);
}

}  // namespace

using enum Turtle::DETAIL_STATE;

void cCaptainTurtleController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_ChargeSpeed = f_Protected_CardValue("CS", node().get<cCaptainTurtleProperties>()->m_Charge_Speed);
}

// The states of the charge

short cCaptainTurtleController::f_Public_Virtual_GetState() const {
    if (m_DetailState == GENERAL_STATE) return cCharacterController::f_Public_Virtual_GetState();
    // CHARGE_START goes out as UNKNOWN + 2. f_Protected_Virtual_Common_ChangeState takes the same
    // offset off again, so the two have to change together.
    return static_cast<short>(k_FirstDetailState + static_cast<short>(m_DetailState));
}

void cCaptainTurtleController::f_Protected_Virtual_Common_ChangeState(short state) {
    if (state < k_FirstDetailState) return cCharacterController::f_Protected_Virtual_Common_ChangeState(state);
    f_Private_ChangeDetailState(static_cast<DETAIL_STATE>(state - k_FirstDetailState));
}

void cCaptainTurtleController::f_Private_ChangeDetailState(DETAIL_STATE detailState) {
    // Entering the present state again does nothing, so its animation is not restarted.
    // f_Behaviour_AfterChargeStart relies on this when a new target asks for the wind-up that has
    // just ended.
    if (detailState == m_DetailState) return;
    f_Protected_Invisible_LeaveCover();
    // The agent is on for the run alone; the troop stands still for the wind-up and both halves of
    // the blow.
    f_Protected_Common_EnableNavMeshAgent(detailState == CHARGING);
    if (detailState == CHARGE_START || detailState == CHARGE_ATTACK_1) f_Protected_Common_LookAtEnemy();
    m_Animator->setInteger("switch", f_AnimationCode(detailState));

    // Both states are written before the speeds are worked out, since f_Private_RecalculateSpeed
    // chooses by m_DetailState. UNKNOWN also sends later recalculations to the speeds of the
    // charge.
    m_DetailState = detailState;
    m_GeneralState = CHARACTER_GENERAL_STATE::UNKNOWN;
    f_Private_RecalculateSpeed();
}

void cCaptainTurtleController::f_Protected_Virtual_Common_RecalculateSpeed(CHARACTER_GENERAL_STATE state) {
    if (state == CHARACTER_GENERAL_STATE::UNKNOWN) return f_Private_RecalculateSpeed();
    cCharacterController::f_Protected_Virtual_Common_RecalculateSpeed(state);
}

void cCaptainTurtleController::f_Private_RecalculateSpeed() {
    if (m_DetailState == CHARGING) {
        // With a charge speed of 8 and a multiple of 0.5, the agent runs at 4 and the animation
        // plays at half speed, so the two stay matched.
        m_NavMeshAgent->setSpeed(m_ChargeSpeed * _moveSpeedMultiple());
        m_Animator->setSpeed(_moveSpeedMultiple());
    } else if (m_DetailState == CHARGE_START) {
        // A wind-up that kept the standstill of a rooted walk would never end.
        m_Animator->setSpeed(1);
    } else {
        m_Animator->setSpeed(_attackSpeedMultiple());
    }
}

// Choosing whom to charge

bool cCaptainTurtleController::f_Public_Virtual_IsFavorTarget(NodeRef entityGO) const {
    const cCharacterController* troop = f_Unit_Troop(entityGO);
    return troop && troop->m_AttackType == ATTACK_TYPE::RANGE;
}

NodeRef cCaptainTurtleController::f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack() {
    cAPCharGOSupporter& units = m_APCharGOSupporter;
    units.f_Public_CleanEnemies();
    // Ranged troops in reach are tried before those in sight. The ordinary search runs only if
    // neither list yields one to charge.
    for (const UnitList* list : {&units.m_AttackZoneEnemyList, &units.m_SeeZoneEnemyList}) {
        const NodeRef favored = units.f_Find_ClosestEnemyWithFavor(m_CurrentPosition, *list, false);
        if (f_Private_EnemyGO_CheckAndSet_ProcessChargeAttack(favored)) return favored;
    }
    return cCharacterController::f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack();
}

bool cCaptainTurtleController::f_Private_EnemyGO_CheckAndSet_ProcessChargeAttack(NodeRef entityGO) {
    const bool isInReach = f_List_Contains(m_APCharGOSupporter.m_AttackZoneEnemyList, entityGO);
    // A unit in both lists counts as in reach. One in neither is refused before the present target
    // is touched.
    if (!isInReach && !f_List_Contains(m_APCharGOSupporter.m_SeeZoneEnemyList, entityGO)) return false;
    // This sets the target, so it comes before the change of state, which turns the troop towards
    // its enemy.
    if (!f_Protected_EnemyGO_CheckAndSet_AliveGO(entityGO)) return false;
    f_Private_ChangeDetailState(isInReach ? CHARGE_ATTACK_1 : CHARGE_START);
    return true;
}

void cCaptainTurtleController::f_Behaviour_EnemyInSeeZone(NodeRef entityGO) {
    const bool isFavored = f_Public_Virtual_IsFavorTarget(entityGO);
    if (m_GeneralState == CHARACTER_GENERAL_STATE::MOVING_TO_ENEMY) {
        // On the way to a melee troop, a ranged newcomer takes over at any distance, but another
        // melee troop only if it is nearer. On the way to a ranged troop, no newcomer does. If the
        // target is gone, the newcomer is considered whatever it is.
        const bool keepsTarget = _hasEnemy() && (f_Public_Virtual_IsFavorTarget(m_EnemyGO) ||
                                                 !(isFavored || f_Protected_EnemyGO_IsNearerThanTarget(entityGO)));
        if (keepsTarget) return;
    } else if (!f_Protected_Common_IsUnengaged()) {
        return;
    }

    if (!isFavored) {
        f_Protected_EnemyGO_CheckAndSet_ProcessAttack(entityGO);
    } else if (f_Protected_EnemyGO_CheckAndSet_AliveGO(entityGO)) {
        // The wind-up is played even if the unit is already in reach; whether to strike or to run
        // is decided when it ends.
        f_Private_ChangeDetailState(CHARGE_START);
    }
}

// The charge

void cCaptainTurtleController::f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType) {
    if (eventType == ANIMATOR_EVENT_TYPE::END_OF_CHARGE_START) {
        f_Behaviour_DetailMain(DETAIL_BEHAVIOUR_STATE::AFTER_CHARGE_START);
    } else if (eventType == ANIMATOR_EVENT_TYPE::CHARGE_ATTACK) {
        f_Behaviour_DetailMain(DETAIL_BEHAVIOUR_STATE::CHARGE_ATTACK);
    } else {
        cCharacterController::f_Public_AnimationEvent(eventType);
    }
}

void cCaptainTurtleController::f_Behaviour_DetailMain(DETAIL_BEHAVIOUR_STATE behaviourState) {
    // An animation event may still arrive after death, and must not put the troop back into a
    // charge.
    if (_isDead()) return;
    switch (behaviourState) {
        case DETAIL_BEHAVIOUR_STATE::AFTER_CHARGE_START: return f_Behaviour_AfterChargeStart();
        case DETAIL_BEHAVIOUR_STATE::ENEMY_DEAD_WHEN_CHARGING: return f_Behaviour_EnemyDeadWhenMovingTo();
        case DETAIL_BEHAVIOUR_STATE::CHARGE_ATTACK: return f_Behaviour_AttackCharge();
    }
}

void cCaptainTurtleController::f_Behaviour_AfterChargeStart() {
    // A mirror knows no target; it sets off, and the room corrects it.
    if (!f_Protected_IsSimulated()) return f_Private_ChangeDetailState(CHARGING);
    // This may settle on a new target. If that asks for CHARGE_START, the state stays as it is and
    // the code below goes on with the new target; any other state makes it return.
    if (!_hasEnemy()) f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    // The wind-up is done, and serves for another thrower as well as for the one that it was meant for.
    if (m_DetailState != CHARGE_START) return;
    // Entries into the attack zone are ignored during the wind-up, so the list is consulted here.
    // Otherwise the troop would run at a target already in reach and wait for an entry that has
    // passed.
    const bool hasComeIntoReach = f_List_Contains(m_APCharGOSupporter.m_AttackZoneEnemyList, m_EnemyGO);
    f_Private_ChangeDetailState(hasComeIntoReach ? CHARGE_ATTACK_1 : CHARGING);
}

void cCaptainTurtleController::f_Protected_Virtual_Common_MoveProcess() {
    if (m_DetailState != CHARGING) {
        cCharacterController::f_Protected_Virtual_Common_MoveProcess();
    } else if (_hasEnemy()) {
        // Set anew on each pass, so that the run follows a target that moves.
        m_NavMeshAgent->setDestination(m_EnemyTransform->position());
    } else {
        f_Behaviour_DetailMain(DETAIL_BEHAVIOUR_STATE::ENEMY_DEAD_WHEN_CHARGING);
    }
}

void cCaptainTurtleController::f_Behaviour_EnemyInAttackZone(NodeRef entityGO) {
    if (m_DetailState == GENERAL_STATE) return cCharacterController::f_Behaviour_EnemyInAttackZone(entityGO);
    // Units passed on the way do not stop the run; only the target itself does.
    if (m_DetailState != CHARGING || entityGO != m_EnemyGO) return;
    if (!f_Private_EnemyGO_CheckAndSet_ProcessChargeAttack(entityGO)) {
        f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    }
}

void cCaptainTurtleController::f_Behaviour_AttackCharge() {
    if (const NodeRef enemy = _enemy()) {
        DAMAGE_INFO damageInfo = f_Protected_Common_GetDamageInfo();
        // A damage of 100 becomes 200 against a troop and stays 100 against the trader.
        if (!f_Unit_IsTrader(*enemy)) damageInfo.m_Damage *= k_ChargeDamageMultiple;
        f_Unit_Hit(enemy, damageInfo, node());
        f_Unit_ShowCritical(enemy);
    }
    // Done even if the target vanished during the swing, so that the blow still runs on to its
    // second half.
    f_Private_ChangeDetailState(CHARGE_ATTACK_2);
}

}  // namespace duskwend
