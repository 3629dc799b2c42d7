#pragma once

#include "shell/prelude.h"

namespace duskwend {

enum class TARGET_LOGIC_TYPE {
    NONE_TARGET,
    NORMAL_TARGET,
    MOVE_TO_ATTACK_TRADER,
    MOVE_TO_ATTACK_TRADER_FROM_BUSH,  ///< No enemy on the way distracts it.
    ATTACKING_TRADER,
    MOVE_TO_PROTECT_TRADER,
    MOVE_TO_NEW_ENEMY,
    MOVE_TO_CONTINUE_ATTACK_ENEMY_OUT_OF_RANGE,  ///< No hit on the way distracts it.
    ATTACKING_ENEMY,
    IDLE_ATTACK,
};

/// What a troop is doing toward which target. It decides who may steal the troop's attention, and tells protectors
/// who is at their trader.
class cAPSwitchTargetLogicSupporter {
public:
    TARGET_LOGIC_TYPE _targetLogicType() const { return m_TargetLogicType; }
    short _lastTargetEnemyIndex() const { return m_LastTargetEnemyIndex; }

    void f_Public_MovingToEnemy(NodeRef enemyGO);
    void f_Public_StartAttackEnemy(NodeRef enemyGO);
    void f_Public_MovingToProtectTrader();
    void f_Public_Idle();
    void f_Public_IdleAttack() { m_TargetLogicType = TARGET_LOGIC_TYPE::IDLE_ATTACK; }
    void f_Public_MoveToAttackTraderFromBush() {
        m_TargetLogicType = TARGET_LOGIC_TYPE::MOVE_TO_ATTACK_TRADER_FROM_BUSH;
    }

private:
    static constexpr short k_NoUnit = -1;
    static constexpr short k_Trader = 0;

    TARGET_LOGIC_TYPE m_TargetLogicType = TARGET_LOGIC_TYPE::NONE_TARGET;
    short m_LastTargetEnemyIndex = k_NoUnit;
};

}  // namespace duskwend
