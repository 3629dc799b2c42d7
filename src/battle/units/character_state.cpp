/*
 * Moves a troop between its general states and gives each state its entry actions. A change resets
 * the animation's speed, runs the entry step for agent, target logic, sound and animation, stores
 * the new state, and then calls the hook for unknown states and the speed calculation. A troop
 * left without an enemy first looks for another and otherwise falls back: an attacker idles, a
 * protector returns to the trader's side.
 */
#include "battle/units/character_controller.h"
#include "platform/animation/animator.h"

namespace duskwend {

using enum CHARACTER_GENERAL_STATE;

void cCharacterController::f_Protected_Common_ChangeGeneralState(CHARACTER_GENERAL_STATE generalState) {
    // Entering the present state again does nothing, so its animation, sound and rest timer do not
    // start over. To repeat an attack a troop has to pass through another state.
    if (generalState == m_GeneralState) return;
    // Needed because the speed calculation sets the animator for some states only. Without it a
    // troop that attacked at 1.5 would go on to idle at 1.5.
    m_Animator->setSpeed(1);
    f_Private_EnterState(generalState);
    // Stored only after the entry step, during which m_GeneralState still holds the old state.
    // Code called from there must be told the new one, as the escort's calculation does by passing
    // PROTECTING_TRADER itself.
    m_GeneralState = generalState;
    f_Protected_Virtual_Common_ChangeUnknownState();
    f_Protected_Virtual_Common_RecalculateSpeed(generalState);
}

void cCharacterController::f_Private_EnterState(CHARACTER_GENERAL_STATE state) {
    using Code = GENERAL_ANIMATION_CODE;
    cAPSwitchTargetLogicSupporter& targetLogic = m_APSwitchTargetLogicSupporter;
    // Walking, striking, casting and dying end the hiding. IDLE and DELAYING_AFTER_ATTACK do not
    // use this, so standing still does not by itself give a hidden troop away.
    const auto actInTheOpen = [this](bool isWalking) {
        f_Protected_Common_EnableNavMeshAgent(isWalking);
        f_Protected_Invisible_LeaveCover();
    };
    const auto playWithSound = [this](Code code) {
        f_Protected_Common_PlaySound(code);
        f_Private_PlayGeneralAnimation(code);
    };

    switch (state) {
        case IDLE:
            f_Protected_Common_EnableNavMeshAgent(false);
            targetLogic.f_Public_Idle();
            f_Private_PlayGeneralAnimation(Code::IDLE);
            break;
        // The attack multiple is read once, on entry: a rest of 1.2 seconds at a multiple of 1.5
        // lasts 0.8 seconds, even if the troop leaves a speed area meanwhile.
        case DELAYING_AFTER_ATTACK:
            f_Protected_Common_EnableNavMeshAgent(false);
            targetLogic.f_Public_IdleAttack();
            // A haste shortens the rest just as it quickens the swing.
            after("f_Callback_DelayAfterAttack", m_CharacterProperties->m_DelayAttackDuration / _attackSpeedMultiple(),
                  [this] { f_Callback_DelayAfterAttack(); });
            f_Private_PlayGeneralAnimation(Code::ATTACK_IDLE);
            break;
        case MOVING_TO_PROTECT_TRADER:
        case MOVING_TO_PROTECT_TRADER_FROM_BELL:
            actInTheOpen(true);
            targetLogic.f_Public_MovingToProtectTrader();
            playWithSound(Code::RUN);
            break;
        case PROTECTING_TRADER:
            actInTheOpen(true);
            // Comes after the agent has been switched on. The movement step does not renew this
            // destination, so it holds until the trader turns.
            f_Protected_Virtual_Common_CalculateDirectionAndSpeedWhenMovingAlongTrader();
            playWithSound(Code::PROTECT);
            break;
        case MOVING_TO_ENEMY:
            actInTheOpen(true);
            f_Protected_Common_LookAtEnemy();
            targetLogic.f_Public_MovingToEnemy(m_EnemyGO);
            playWithSound(Code::RUN);
            break;
        case DEAD:
            actInTheOpen(false);
            targetLogic.f_Public_Idle();
            playWithSound(Code::DEAD);
            break;
        case ATTACKING_1:
            actInTheOpen(false);
            f_Protected_Common_LookAtEnemy();
            targetLogic.f_Public_StartAttackEnemy(m_EnemyGO);
            // Entry starts the animation alone; the sound of the attack has to be asked for
            // separately.
            f_Private_PlayGeneralAnimation(Code::ATTACK_1);
            break;
        case CASTING_SKILL_1:
            actInTheOpen(false);
            f_Protected_Common_LookAtEnemy();
            playWithSound(Code::CAST_SKILL_1);
            break;
        case ATTACKING_2: f_Private_PlayGeneralAnimation(Code::ATTACK_2); break;
        case CASTING_SKILL_2: f_Private_PlayGeneralAnimation(Code::CAST_SKILL_2); break;
        case NONE:
        case SPAWN:
        case UNKNOWN: break;
    }
}

void cCharacterController::f_Private_PlayGeneralAnimation(GENERAL_ANIMATION_CODE code) {
    m_Animator->setInteger("switch", static_cast<int>(code));
}

void cCharacterController::f_Protected_Virtual_Common_ChangeState(short state) {
    f_Protected_Common_ChangeGeneralState(static_cast<CHARACTER_GENERAL_STATE>(state));
}

// When the search returns true, the state is left as the search set it.
void cCharacterController::f_Protected_Virtual_Common_ChangeStateWhenNoEnemy() {
    if (!f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack()) f_Protected_Common_StandDown();
}

void cCharacterController::f_Protected_Common_StandDown() {
    if (f_Protected_IsAttacker()) {
        f_Protected_Common_ChangeGeneralState(IDLE);
    } else {
        f_Protected_Common_ChangeGeneralState(m_IsProtectorInTraderProtectZone ? PROTECTING_TRADER
                                                                               : MOVING_TO_PROTECT_TRADER);
    }
}

// MOVING_TO_PROTECT_TRADER_FROM_BELL is in neither this list nor the next, which keeps that walk
// apart from the ordinary return to the trader.
bool cCharacterController::f_Protected_Common_IsUnengaged() const {
    return m_GeneralState == IDLE || m_GeneralState == MOVING_TO_PROTECT_TRADER || m_GeneralState == PROTECTING_TRADER;
}

bool cCharacterController::f_Protected_Common_IsBetweenActions() const {
    return f_Protected_Common_IsUnengaged() || m_GeneralState == DELAYING_AFTER_ATTACK ||
           m_GeneralState == MOVING_TO_ENEMY;
}

}  // namespace duskwend
