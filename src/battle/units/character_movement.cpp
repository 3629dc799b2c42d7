/*
 * Steers a troop and sets its pace. While a troop chases its enemy or runs to the trader, each
 * movement step renews the destination; an escort's is worked out only when that state begins or
 * the trader turns. Speed areas add or remove an entry in the move or the attack supporter and
 * then recalculate the pace for the current state. The server also sends each such change to the
 * clients, which repeat it under a name instead of a node.
 */
#include <limits>

#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

constexpr float k_EscortRayRaise = 5;
constexpr float k_EscortRayLength = 10;

/// Returns the id of the entry added or removed, by which the clients will know it.
int f_ChangeArea(cSpeedSupporter& speed, bool isInArea, float multiple, NodeRef source) {
    return isInArea ? speed.f_Public_AddSpeed_AOE(source, multiple) : speed.f_Public_RemoveSpeed_AOE(source);
}

// The client's form, where the source is known by a text built from the server's id, such as
// "MoveSpeedArea7" for id 7. Adding and removing must give the same id, or the client would not
// find the entry it has to drop.
void f_ChangeArea(cSpeedSupporter& speed, bool isInArea, float multiple, const std::string& sourceName) {
    if (isInArea) {
        speed.f_Public_AddSpeed_AOE(sourceName, multiple);
    } else {
        speed.f_Public_RemoveSpeed_AOE(sourceName);
    }
}

}  // namespace

using enum CHARACTER_GENERAL_STATE;

void cCharacterController::f_Protected_Virtual_Common_MoveProcess() {
    // The loss of the enemy is dealt with first, so that m_EnemyTransform is read only while
    // _hasEnemy() holds.
    if (m_GeneralState == MOVING_TO_ENEMY && !_hasEnemy()) {
        f_Behaviour_Main(BEHAVIOUR_STATE::ENEMY_DEAD_WHEN_MOVING_TO);
    } else if (m_GeneralState == MOVING_TO_ENEMY) {
        m_NavMeshAgent->setDestination(m_EnemyTransform->position());
    } else if (m_GeneralState == MOVING_TO_PROTECT_TRADER || m_GeneralState == MOVING_TO_PROTECT_TRADER_FROM_BELL) {
        m_NavMeshAgent->setDestination(m_TraderController->node().position());
    }
}

void cCharacterController::f_Protected_Common_EnableNavMeshAgent(bool isEnable) {
    if (isEnable) m_NavMeshAgent->setEnabled(true);
    // Only a request to stand can end here, since a request to walk has just switched the agent
    // on. Standing leaves an enabled agent enabled, merely stopped.
    if (!m_NavMeshAgent->isEnabled()) return;

    // A standing troop stops dead, and gives a little way to those who are still walking.
    m_NavMeshAgent->setStopped(!isEnable);
    // Both values start from those saved at init, so repeated stops do not add up: a priority of
    // 50 becomes 51 when standing and 50 again when walking.
    m_NavMeshAgent->setPriority(isEnable ? m_NavMeshAgentPriority : m_NavMeshAgentPriority + 1);
    m_NavMeshAgent->setAcceleration(isEnable ? m_NavMeshAgentAcceleration : std::numeric_limits<float>::max());
}

void cCharacterController::f_Protected_Common_LookAtEnemy() {
    if (!_hasEnemy()) return;
    const Vec3 target = m_EnemyTransform->position();
    // The target's height is replaced by the troop's own, so the troop turns towards an enemy on
    // another level without tilting.
    node().lookAt({target.x, node().position().y, target.z});
}

// Walking scales the agent and the animation by one factor, so the steps fit the ground covered: a
// move speed of 2 with a multiple of 1.5 gives an agent speed of 3 and an animation speed of 1.5.
// An attack changes the animation alone.
void cCharacterController::f_Protected_Virtual_Common_RecalculateSpeed(CHARACTER_GENERAL_STATE state) {
    const auto walk = [this](float speed, float multiple) {
        m_NavMeshAgent->setSpeed(speed * multiple);
        m_Animator->setSpeed(multiple);
    };
    if (state == MOVING_TO_PROTECT_TRADER || state == MOVING_TO_ENEMY) {
        walk(m_CharacterProperties->m_MoveSpeed, _moveSpeedMultiple());
    } else if (state == PROTECTING_TRADER) {
        // An escort can be held back, but never hurries ahead.
        walk(m_TraderController->m_MoveSpeed, std::min(_moveSpeedMultiple(), 1.0f));
    } else if (state == ATTACKING_1) {
        m_Animator->setSpeed(_attackSpeedMultiple());
    }
}

// Keeps the escort's place beside the trader by carrying its present offset over to the next point
// of the path. With the trader at x 10, the troop at x 12 and the next point at x 30, it heads for
// x 32. The ray fits that point to the troop's layer; without a hit the plain point is used.
void cCharacterController::f_Protected_Virtual_Common_CalculateDirectionAndSpeedWhenMovingAlongTrader() {
    const Vec3 offsetFromTrader = m_CurrentPosition - m_TraderController->node().position();
    const Vec3 destination = m_TraderController->f_Public_GetNextPointOfTradePath() + offsetFromTrader;
    const LAYER_INDEX floor = m_MoveZone == MOVE_ZONE::AIR ? LAYER_INDEX::AIR : LAYER_INDEX::GROUND;
    const auto hit =
        platform::physics().raycastDown(destination, k_EscortRayRaise, k_EscortRayLength, f_LayerMask(floor));
    m_NavMeshAgent->setDestination(hit ? hit->point : destination);
    f_Protected_Virtual_Common_RecalculateSpeed(PROTECTING_TRADER);
}

void cCharacterController::f_Callback_TraderChangeDirection() {
    // Clients stay out of this, because their destination comes with the synced state.
    if (f_Protected_IsAttacker() || m_GeneralState != PROTECTING_TRADER || isClient()) return;
    f_Protected_Virtual_Common_CalculateDirectionAndSpeedWhenMovingAlongTrader();
}

void cCharacterController::f_Public_Common_MoveSpeedArea(bool isInArea, float multipleSpeed, NodeRef sourceSpeedGO) {
    const int id = f_ChangeArea(m_MoveSpeedSupporter, isInArea, multipleSpeed, sourceSpeedGO);
    f_Protected_Virtual_Common_RecalculateSpeed(m_GeneralState);
    if (!isServer()) return;
    send<&cCharacterController::Rpc_MoveSpeedArea>(isInArea, multipleSpeed, fmt::format("MoveSpeedArea{}", id));
}

void cCharacterController::f_Public_Common_AttackSpeedArea(bool isInArea, float multipleSpeed, NodeRef sourceSpeedGO) {
    const int id = f_ChangeArea(m_AttackSpeedSupporter, isInArea, multipleSpeed, sourceSpeedGO);
    f_Protected_Virtual_Common_RecalculateSpeed(m_GeneralState);
    if (!isServer()) return;
    send<&cCharacterController::Rpc_AttackSpeedArea>(isInArea, multipleSpeed, fmt::format("AttackSpeedArea{}", id));
}

void cCharacterController::Rpc_MoveSpeedArea(bool isInArea, float multipleSpeed, std::string sourceSpeedGOName) {
    f_ChangeArea(m_MoveSpeedSupporter, isInArea, multipleSpeed, sourceSpeedGOName);
    f_Protected_Virtual_Common_RecalculateSpeed(m_GeneralState);
}

void cCharacterController::Rpc_AttackSpeedArea(bool isInArea, float multipleSpeed, std::string sourceSpeedGOName) {
    f_ChangeArea(m_AttackSpeedSupporter, isInArea, multipleSpeed, sourceSpeedGOName);
    f_Protected_Virtual_Common_RecalculateSpeed(m_GeneralState);
}

}  // namespace duskwend
