#pragma once

#include "battle/units/unit.h"

namespace duskwend {

/// The units within one troop's reach, as its zones report them, and the searches through them. Each list holds a unit
/// once, in order of entry; of two units equally near, the earlier is found.
class cAPCharGOSupporter {
public:
    explicit cAPCharGOSupporter(const cCharacterController& owner) : m_CharacterController(owner) {}

    /// A unit joins through the attack zone and leaves only through the wider out-of-attack zone.
    UnitList m_AttackZoneEnemyList;
    UnitList m_SeeZoneEnemyList;
    /// Only a healer fills these two.
    UnitList m_AttackZoneAllyList;
    UnitList m_SeeZoneAllyList;

    /// Drops the units that are dead or gone.
    void f_Public_CleanEnemies();
    void f_Public_CleanAllies();

    NodeRef f_Find_ClosestEnemy(Vec3 charPosition, const UnitList& enemyList, bool exceptTrader) const;
    NodeRef f_Find_ClosestEnemyWithFavor(Vec3 charPosition, const UnitList& enemyList, bool exceptTrader) const;
    /// Only a protector finds any.
    NodeRef f_Find_ClosestEnemyAttackingTrader(Vec3 charPosition, const UnitList& enemyList) const;
    NodeRef f_Find_ClosestEnemyAttackingTraderWithFavor(Vec3 charPosition, const UnitList& enemyList) const;

    static UnitList f_Find_EnemiesInRange(Vec3 charPosition, const UnitList& enemyList, float range,
                                          bool withMainZoneRadius = false);
    static UnitList f_Find_EnemiesInRangeWithMainZone(Vec3 charPosition, const UnitList& enemyList, float range) {
        return f_Find_EnemiesInRange(charPosition, enemyList, range, true);
    }

private:
    bool f_Private_IsRaider(NodeRef unit) const;

    const cCharacterController& m_CharacterController;
};

}  // namespace duskwend
