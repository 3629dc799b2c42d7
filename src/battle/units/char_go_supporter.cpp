/*
 * Keeps a troop's lists of nearby units free of the dead and picks targets out of them by
 * distance. The four closest-unit searches share one scan, f_Closest, and differ only in the test
 * they hand it; the range search collects every match instead. No search tests whether a unit is
 * still alive, so a caller that needs living units cleans the lists first.
 */
#include "battle/units/char_go_supporter.h"

#include "battle/units/character_controller.h"

namespace duskwend {
namespace {

// Also the outer limit of a search: a unit exactly this far away or farther is never found.
constexpr float k_SearchRange = 100000;

bool f_IsStale(NodeRef unit) {
    if (!unit || !unit->isActiveInScene()) return true;
    // A trader is judged by its alive mark alone. Any other unit counts as alive while it is
    // active, unless it is a troop that reports itself dead.
    if (f_Unit_IsTrader(*unit)) return !unit->find(k_AliveMarkName);
    const cCharacterController* troop = f_Unit_Troop(unit);
    return troop && troop->_isDead();
}

template <class Filter>
NodeRef f_Closest(Vec3 position, const UnitList& units, Filter accepts) {
    NodeRef closest;
    float best = k_SearchRange;
    for (const NodeRef& unit : units) {
        if (!unit) continue;
        const float distance = glm::distance(position, unit->position());
        // The strict comparison lets the first of equals stand: at distances 7, 4 and 4 the second
        // unit wins. The filter runs only for a unit that would become the new best.
        if (distance < best && accepts(unit)) {
            best = distance;
            closest = unit;
        }
    }
    return closest;
}

}  // namespace

void cAPCharGOSupporter::f_Public_CleanEnemies() {
    std::erase_if(m_AttackZoneEnemyList, f_IsStale);
    std::erase_if(m_SeeZoneEnemyList, f_IsStale);
}

void cAPCharGOSupporter::f_Public_CleanAllies() {
    std::erase_if(m_AttackZoneAllyList, f_IsStale);
    std::erase_if(m_SeeZoneAllyList, f_IsStale);
}

NodeRef cAPCharGOSupporter::f_Find_ClosestEnemy(Vec3 charPosition, const UnitList& enemyList, bool exceptTrader) const {
    return f_Closest(charPosition, enemyList, [&](NodeRef unit) { return !(exceptTrader && f_Unit_IsTrader(*unit)); });
}

NodeRef cAPCharGOSupporter::f_Find_ClosestEnemyWithFavor(Vec3 charPosition, const UnitList& enemyList,
                                                         bool exceptTrader) const {
    return f_Closest(charPosition, enemyList, [&](NodeRef unit) {
        return !(exceptTrader && f_Unit_IsTrader(*unit)) && m_CharacterController.f_Public_Virtual_IsFavorTarget(unit);
    });
}

NodeRef cAPCharGOSupporter::f_Find_ClosestEnemyAttackingTrader(Vec3 charPosition, const UnitList& enemyList) const {
    return f_Closest(charPosition, enemyList, [&](NodeRef unit) { return f_Private_IsRaider(unit); });
}

NodeRef cAPCharGOSupporter::f_Find_ClosestEnemyAttackingTraderWithFavor(Vec3 charPosition,
                                                                        const UnitList& enemyList) const {
    return f_Closest(charPosition, enemyList, [&](NodeRef unit) {
        return f_Private_IsRaider(unit) && m_CharacterController.f_Public_Virtual_IsFavorTarget(unit);
    });
}

/// Whether the owner is a protector and the unit is at its trader.
bool cAPCharGOSupporter::f_Private_IsRaider(NodeRef unit) const {
    // The owner's job is checked first, so for an attacker the filter rejects every unit.
    return m_CharacterController._characterJobType() == JOB_TYPE::PROTECTOR &&
           f_Unit_TroopSide(*unit) == JOB_TYPE::ATTACKER && f_Unit_Troop(unit)->_isTraderAttacking();
}

UnitList cAPCharGOSupporter::f_Find_EnemiesInRange(Vec3 charPosition, const UnitList& enemyList, float range,
                                                   bool withMainZoneRadius) {
    UnitList found;
    for (const NodeRef& unit : enemyList) {
        if (!unit) continue;
        // With the main zone counted, a unit is in range once its edge is: a range of 5 and a
        // radius of 1.5 reach 6.5, and a centre at exactly 6.5 still counts.
        const float reach = range + (withMainZoneRadius ? f_Unit_MainZoneRadius(*unit) : 0);
        if (glm::distance(charPosition, unit->position()) <= reach) found.push_back(unit);
    }
    return found;
}

}  // namespace duskwend
