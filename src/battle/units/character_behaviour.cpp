/*
 * Turns events into what the troop does next. Zone contacts and hits arrive at f_Behaviour_Main,
 * while animation moments arrive at f_Public_AnimationEvent, which forwards most of them there. An
 * attack runs from its landing through the end of the swing to a rest, after which the troop keeps
 * its target or finds another; a cast takes a similar path without the rest. Most behaviours end
 * in a state change, and one that finds no target falls back on
 * f_Protected_Virtual_Common_ChangeStateWhenNoEnemy.
 */
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"

namespace duskwend {

using enum CHARACTER_GENERAL_STATE;

void cCharacterController::f_Behaviour_Main(BEHAVIOUR_STATE behaviourState, NodeRef entityGO) {
    // Death is final: an event that arrives late, such as the end of a rest, can't bring the troop
    // back into another state.
    if (!f_Protected_IsSimulated() || m_GeneralState == DEAD) return;

    using Event = BEHAVIOUR_STATE;
    switch (behaviourState) {
        case Event::AFTER_SPAWN: return f_Behaviour_AfterSpawn_Step1();
        case Event::COLLIDE_TRADER_PROTECT_ZONE: return f_Private_Behaviour_ProtectorCollideTraderProtectZone();
        case Event::ENEMY_IN_ATTACK_ZONE: return f_Behaviour_EnemyInAttackZone(entityGO);
        case Event::ENEMY_IN_SEE_ZONE: return f_Behaviour_EnemyInSeeZone(entityGO);
        case Event::ENEMY_DEAD_WHEN_MOVING_TO: return f_Behaviour_EnemyDeadWhenMovingTo();
        case Event::ALLY_IN_ATTACK_ZONE: return f_Behaviour_AllyInAttackZone(entityGO);
        case Event::ALLY_EXIT_OUT_OF_ATTACK_ZONE: return f_Behaviour_AllyExitOutOfAttackZone(entityGO);
        case Event::ATTACK: return f_Behaviour_Attack();
        case Event::END_OF_ATTACK: return f_Behaviour_EndOfAttack();
        case Event::END_OF_DELAY_ATTACK:
            // The timer is never cancelled, and the troop may have found something else to do meanwhile.
            if (m_GeneralState == DELAYING_AFTER_ATTACK) f_Behaviour_AfterDelayAttack();
            return;
        case Event::AFTER_CAST_SKILL: return f_Behaviour_AfterCastSkill();
        case Event::BREAK_INVISIBLE: return f_Behaviour_Visible();
        case Event::BREAK_INVISIBLE_AND_TARGET_TRADER: return f_Behaviour_BreakInvisibleAndTargetTrader();
        case Event::NONE:
        case Event::ALLY_IN_SEE_ZONE: return;
    }
}

void cCharacterController::f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType) {
    if (!f_Protected_IsSimulated()) return f_Private_AnimationEventOnMirror(eventType);

    using enum ANIMATOR_EVENT_TYPE;
    switch (eventType) {
        case END_OF_SPAWN: return f_Behaviour_Main(BEHAVIOUR_STATE::AFTER_SPAWN);
        case ATTACK: return f_Behaviour_Main(BEHAVIOUR_STATE::ATTACK);
        case END_OF_ATTACK: return f_Behaviour_Main(BEHAVIOUR_STATE::END_OF_ATTACK);
        case CAST_SKILL:
            f_Protected_Virtual_Skill_ProcessSkillEvent();
            // The skill may have cost the caster its life, and a state change now would overwrite
            // DEAD.
            if (!m_IsDead) f_Protected_Common_ChangeGeneralState(CASTING_SKILL_2);
            return;
        case END_OF_CAST_SKILL: return f_Behaviour_Main(BEHAVIOUR_STATE::AFTER_CAST_SKILL);
        // This one can't go through f_Behaviour_Main, which drops every event once the troop is
        // dead.
        case END_OF_DEAD: return f_Protected_Virtual_Common_ProcessDead();
        case END_ANIM:
        case END_OF_CHARGE_START:
        case CHARGE_ATTACK: return;
    }
}

// A mirror only follows with animation and sound; its state comes from the room. At the end of a
// death it puts the body away but skips f_Private_LeaveBattle, which the simulated troop runs
// first.
void cCharacterController::f_Private_AnimationEventOnMirror(ANIMATOR_EVENT_TYPE eventType) {
    using enum ANIMATOR_EVENT_TYPE;
    switch (eventType) {
        case ATTACK:
            f_Private_PlayGeneralAnimation(GENERAL_ANIMATION_CODE::ATTACK_2);
            return f_Protected_Common_PlaySound(GENERAL_ANIMATION_CODE::ATTACK_1);
        case END_OF_DEAD: return f_Private_ProcessAfterPlayAnimDead();
        case END_ANIM:
        case END_OF_CHARGE_START:
        case CHARGE_ATTACK: return f_Private_PlayGeneralAnimation(GENERAL_ANIMATION_CODE::PROTECT);
        case END_OF_SPAWN:
        case END_OF_ATTACK:
        case CAST_SKILL:
        case END_OF_CAST_SKILL: return;
    }
}

void cCharacterController::f_Behaviour_AfterSpawn_Step1() {
    f_Private_ShowHPBarUnlessHiding();
    m_TriggerMainZone->setActive(true);
    f_Protected_Common_ChangeGeneralState(IDLE);
    // A troop in cover stops at IDLE here and is not sent looking for a target.
    if (f_Protected_IsSimulated() && !m_IsInvisible) f_Behaviour_AfterSpawn_Step2();
}

void cCharacterController::f_Behaviour_AfterSpawn_Step2() {
    f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
}

void cCharacterController::f_Private_Behaviour_ProtectorCollideTraderProtectZone() {
    // The flag is set in every state, but a protector that is fighting carries on and only an idle
    // or returning one changes to escorting.
    m_IsProtectorInTraderProtectZone = true;
    if (m_GeneralState == IDLE || m_GeneralState == MOVING_TO_PROTECT_TRADER) {
        f_Protected_Common_ChangeGeneralState(PROTECTING_TRADER);
    }
}

void cCharacterController::f_Behaviour_EnemyInSeeZone(NodeRef entityGO) {
    if (!f_Private_EnemyGO_IsDrawnTo(entityGO)) return;
    // A failed attempt changes nothing, so a troop that still has a living target keeps to it, and
    // only one without a target looks for something else to do.
    if (!f_Protected_EnemyGO_CheckAndSet_ProcessAttack(entityGO) && !_hasEnemy()) {
        f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    }
}

void cCharacterController::f_Behaviour_EnemyInAttackZone(NodeRef entityGO) {
    // The unit the troop was walking to has come into reach. It is attacked without asking again
    // whether the troop is drawn to it.
    const bool hasCaughtUp = m_GeneralState == MOVING_TO_ENEMY && entityGO == _enemy();
    if (!hasCaughtUp && !f_Private_EnemyGO_IsDrawnTo(entityGO)) return;
    // The unit is known to be in reach, so the troop strikes at once. If the unit is dead, this
    // call also clears the old target, which is why the branch below asks again.
    if (f_Protected_EnemyGO_CheckAndSet_AliveGO(entityGO)) {
        f_Protected_Common_ChangeGeneralState(ATTACKING_1);
    } else if (!_hasEnemy()) {
        // A fallen trader still stands in the zone: a troop that lost its target over it finds its next task.
        f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
    }
}

void cCharacterController::f_Behaviour_EnemyDeadWhenMovingTo() {
    f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
}

void cCharacterController::f_Behaviour_EndOfAttack() {
    // Must come before the list is read: a unit just killed would otherwise count as company and
    // keep a protector resting.
    m_APCharGOSupporter.f_Public_CleanEnemies();
    // An attacker rests after every attack. A protector rests only while enemies are in sight;
    // with none left it goes back to the trader's side at once.
    if (f_Protected_IsAttacker() || !m_APCharGOSupporter.m_SeeZoneEnemyList.empty()) {
        f_Protected_Common_ChangeGeneralState(DELAYING_AFTER_ATTACK);
    } else {
        f_Protected_Common_StandDown();
    }
}

void cCharacterController::f_Behaviour_AfterDelayAttack() {
    f_Private_EnemyGO_KeepOrFindNew();
}

void cCharacterController::f_Behaviour_AfterCastSkill() {
    f_Private_EnemyGO_KeepOrFindNew();
}

void cCharacterController::f_Behaviour_Visible() {
    f_Private_ShowHPBarUnlessHiding();
    // An attacker tries the trader first. If the trader is neither in reach nor in sight the call
    // returns false with nothing changed, and the general search takes over.
    if (f_Protected_IsAttacker() && f_Protected_EnemyGO_CheckAndSet_ProcessAttack(m_TraderController->node())) return;
    f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
}

void cCharacterController::f_Behaviour_BreakInvisibleAndTargetTrader() {
    if (!m_IsInvisible) return;
    // Cover is dropped before the trader is targeted, and a troop already in the open ignores the
    // order altogether.
    f_Protected_Invisible_LeaveCover();
    f_Protected_EnemyGO_CheckAndSet_ProcessAttack(m_TraderController->node());
    // Only a troop that has to walk to the trader is marked this way; one that has the trader in
    // reach is already attacking.
    if (_hasEnemy() && m_GeneralState == MOVING_TO_ENEMY) {
        m_APSwitchTargetLogicSupporter.f_Public_MoveToAttackTraderFromBush();
    }
}

void cCharacterController::f_Protected_Virtual_Skill_MainProcess() {
    // A hidden troop never starts a cast here. Once started, CASTING_SKILL_1 lasts until the
    // animation's CAST_SKILL moment, which applies the effect and moves on to CASTING_SKILL_2.
    if (!m_IsInvisible && f_Protected_Virtual_Skill_CanCastSkill()) f_Protected_Virtual_Skill_ChangeToCastSkillState();
}

void cCharacterController::f_Protected_Virtual_Skill_ChangeToCastSkillState() {
    f_Protected_Common_ChangeGeneralState(CASTING_SKILL_1);
}

}  // namespace duskwend
