/*
 * Keeps a troop's current target and turns each choice of target into a change of state. A
 * candidate has to carry the alive mark; one in the attack zone list leads to a strike or a cast,
 * and one known only from the see zone list leads to walking towards it. Searches pick from those
 * two lists, while calls that name a unit test it against them and go to the no-enemy state when
 * it fails. The lists are cleaned before a search, so a choice rests on fresh entries.
 */
#include "battle/units/character_controller.h"

namespace duskwend {

using enum CHARACTER_GENERAL_STATE;

void cCharacterController::f_Protected_EnemyGO_Clear() {
    m_EnemyGO = {};
    m_EnemyTransform = {};
}

// On failure m_EnemyTransform is left empty but m_EnemyGO keeps its former value, so a caller that
// reads m_EnemyGO afterwards has to clear it first or check the result.
bool cCharacterController::f_Protected_EnemyGO_CheckAndSet_AliveGO(NodeRef entityGO) {
    m_EnemyTransform = entityGO ? entityGO->find(k_AliveMarkName) : NodeRef();
    if (_hasEnemy()) m_EnemyGO = entityGO;
    return _hasEnemy();
}

bool cCharacterController::f_Protected_EnemyGO_CheckAndSet_ProcessAttack(NodeRef entityGO) {
    // Reach is tested before sight, so a unit in both lists is attacked and not walked to. A unit
    // in neither list is refused before the current target is touched.
    const bool isInReach = f_List_Contains(m_APCharGOSupporter.m_AttackZoneEnemyList, entityGO);
    if (!isInReach && !f_List_Contains(m_APCharGOSupporter.m_SeeZoneEnemyList, entityGO)) return false;
    if (!f_Protected_EnemyGO_CheckAndSet_AliveGO(entityGO)) return false;
    f_Protected_Common_ChangeGeneralState(isInReach ? ATTACKING_1 : MOVING_TO_ENEMY);
    return true;
}

/// Looks for a favoured unit first, and within each kind prefers one in reach, which it strikes, to one in sight.
template <class Find, class Strike>
NodeRef cCharacterController::f_Private_EnemyGO_FindNew(Find find, Strike strike) {
    // Clearing comes first because a leftover target would make the ordinary search below be
    // skipped, or be returned as if it had just been found. When nothing is found the state stays
    // as it was and the result is empty, so the caller decides what happens next.
    f_Protected_EnemyGO_Clear();
    m_APCharGOSupporter.f_Public_CleanEnemies();

    const auto search = [&](bool isFavored) {
        if (f_Protected_EnemyGO_CheckAndSet_AliveGO(find(m_APCharGOSupporter.m_AttackZoneEnemyList, isFavored))) {
            strike();
        } else if (f_Protected_EnemyGO_CheckAndSet_AliveGO(find(m_APCharGOSupporter.m_SeeZoneEnemyList, isFavored))) {
            f_Protected_Common_ChangeGeneralState(MOVING_TO_ENEMY);
        }
    };
    // A favoured unit that is merely in sight beats an ordinary one in reach: the first pass sets
    // it as the target and starts the walk, and the second pass does not run.
    if (f_Public_Virtual_HasFavorTarget()) search(true);
    if (!_hasEnemy()) search(false);
    return m_EnemyGO;
}

NodeRef cCharacterController::f_Private_EnemyGO_Closest(const UnitList& list, bool isFavored, bool exceptTrader) const {
    return isFavored ? m_APCharGOSupporter.f_Find_ClosestEnemyWithFavor(m_CurrentPosition, list, exceptTrader)
                     : m_APCharGOSupporter.f_Find_ClosestEnemy(m_CurrentPosition, list, exceptTrader);
}

NodeRef cCharacterController::f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack() {
    return f_Private_EnemyGO_FindNew(
        [&](const UnitList& list, bool isFavored) { return f_Private_EnemyGO_Closest(list, isFavored, false); },
        [&] { f_Protected_Common_ChangeGeneralState(ATTACKING_1); });
}

NodeRef cCharacterController::f_Protected_EnemyGO_FindNewCheckAndSet_ProcessCastSkill(bool isExceptTrader) {
    // Only the strike differs from the attack search: a unit in reach starts the cast, while one
    // in sight is still walked to. The trader exception holds for both lists.
    return f_Private_EnemyGO_FindNew(
        [&](const UnitList& list, bool isFavored) {
            return f_Private_EnemyGO_Closest(list, isFavored, isExceptTrader);
        },
        [&] { f_Protected_Virtual_Skill_ChangeToCastSkillState(); });
}

NodeRef cCharacterController::f_Protected_EnemyGO_FindNewCheckAndSet_AttackingTrader_ProcessAttack() {
    return f_Private_EnemyGO_FindNew(
        [&](const UnitList& list, bool) {
            return m_APCharGOSupporter.f_Find_ClosestEnemyAttackingTrader(m_CurrentPosition, list);
        },
        [&] { f_Protected_Common_ChangeGeneralState(ATTACKING_1); });
}

bool cCharacterController::f_Protected_EnemyGO_IsNearerThanTarget(NodeRef entityGO) const {
    // Both nodes are dereferenced unchecked, so a target must be held. The comparison is strict:
    // at equal distances the current target stays.
    return glm::distance(m_CurrentPosition, entityGO->position()) <
           glm::distance(m_CurrentPosition, m_EnemyTransform->position());
}

/// Whether an enemy that has just entered a zone takes the troop's attention.
bool cCharacterController::f_Private_EnemyGO_IsDrawnTo(NodeRef entityGO) const {
    if (f_Protected_Common_IsUnengaged()) return true;
    // Past this line the troop is walking to an enemy; a swing, a cast or any other engaged state
    // is not interrupted by a newcomer.
    if (m_GeneralState != MOVING_TO_ENEMY) return false;
    if (!_hasEnemy()) return true;
    if (entityGO == m_EnemyGO || f_Private_IsTargetLogic(TARGET_LOGIC_TYPE::MOVE_TO_ATTACK_TRADER_FROM_BUSH))
        return false;

    const bool isFavored = f_Public_Virtual_IsFavorTarget(entityGO);
    // Favour outweighs distance. A favoured newcomer 9 away replaces an ordinary target 2 away,
    // and distance decides only when both are favoured or neither is.
    if (isFavored != f_Public_Virtual_IsFavorTarget(m_EnemyGO)) return isFavored;
    return f_Protected_EnemyGO_IsNearerThanTarget(entityGO);
}

// An empty reference is allowed: the alive check refuses it, which leads to the fallback.
void cCharacterController::f_Private_EnemyGO_TakeOrFallBack(NodeRef entityGO) {
    if (!f_Protected_EnemyGO_CheckAndSet_ProcessAttack(entityGO)) f_Protected_Virtual_Common_ChangeStateWhenNoEnemy();
}

void cCharacterController::f_Private_EnemyGO_KeepOrFindNew() {
    m_APCharGOSupporter.f_Public_CleanEnemies();
    f_Private_EnemyGO_TakeOrFallBack(m_EnemyGO);
}

void cCharacterController::f_Public_Common_SwitchTarget(NodeRef entityGO) {
    if (!f_Protected_Common_IsBetweenActions()) return;
    // The fallback at the end also applies to a troop that already had a target, so naming a unit
    // outside both zones ends the present pursuit. The favour test returns earlier and leaves the
    // state alone.
    m_APCharGOSupporter.f_Public_CleanEnemies();
    if (f_Public_Virtual_HasFavorTarget() && !f_Public_Virtual_IsFavorTarget(entityGO)) return;
    f_Private_EnemyGO_TakeOrFallBack(entityGO);
}

void cCharacterController::f_Public_Common_ProtectTrader() {
    // Only the pause after an attack and the walk to an enemy may be broken off. The search covers
    // the attack zone alone, so an enemy that is just in sight leads to the fallback.
    if (m_GeneralState != DELAYING_AFTER_ATTACK && m_GeneralState != MOVING_TO_ENEMY) return;
    f_Private_EnemyGO_TakeOrFallBack(m_APCharGOSupporter.f_Find_ClosestEnemyAttackingTrader(
        m_CurrentPosition, m_APCharGOSupporter.m_AttackZoneEnemyList));
}

void cCharacterController::f_Public_Common_TargetTraderFromInvisible() {
    f_Behaviour_Main(BEHAVIOUR_STATE::BREAK_INVISIBLE_AND_TARGET_TRADER);
}

}  // namespace duskwend
