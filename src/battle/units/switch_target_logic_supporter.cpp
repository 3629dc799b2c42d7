/*
 * Turns a troop's reports of moving, attacking and idling into one state and the index of its last
 * target. That index lets a new target be told from one already pursued.
 */
#include "battle/units/switch_target_logic_supporter.h"

#include <utility>

#include "battle/units/unit.h"

namespace duskwend {

using enum TARGET_LOGIC_TYPE;

void cAPSwitchTargetLogicSupporter::f_Public_MovingToEnemy(NodeRef enemyGO) {
    const short index = f_Unit_Index(enemyGO);
    // Stored even when there is no unit, but the state then stays as it was. If enemy 5 was
    // attacked last and is now approached again, the indices match and the pursuit counts as
    // continued.
    const short previous = std::exchange(m_LastTargetEnemyIndex, index);
    if (index == k_NoUnit) return;
    if (index != previous) {
        m_TargetLogicType = MOVE_TO_NEW_ENEMY;
    } else {
        m_TargetLogicType = index == k_Trader ? MOVE_TO_ATTACK_TRADER : MOVE_TO_CONTINUE_ATTACK_ENEMY_OUT_OF_RANGE;
    }
}

void cAPSwitchTargetLogicSupporter::f_Public_StartAttackEnemy(NodeRef enemyGO) {
    m_LastTargetEnemyIndex = f_Unit_Index(enemyGO);
    if (m_LastTargetEnemyIndex == k_NoUnit) return;
    m_TargetLogicType = m_LastTargetEnemyIndex == k_Trader ? ATTACKING_TRADER : ATTACKING_ENEMY;
}

void cAPSwitchTargetLogicSupporter::f_Public_MovingToProtectTrader() {
    m_TargetLogicType = MOVE_TO_PROTECT_TRADER;
    m_LastTargetEnemyIndex = k_Trader;
}

void cAPSwitchTargetLogicSupporter::f_Public_Idle() {
    m_TargetLogicType = NONE_TARGET;
    // Forgetting the target makes the next move count as one to a new enemy, even if it is the
    // same unit.
    m_LastTargetEnemyIndex = k_NoUnit;
}

}  // namespace duskwend
