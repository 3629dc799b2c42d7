/*
 * Turns the entering and leaving of trigger volumes into the lists of enemies that targeting
 * searches, and into behaviour events. Entries pass a filter that drops units the troop cannot
 * notice, while exits remove the unit without any filter. The main zone handlers serve protectors
 * only and follow whether they stand in the trader's protect zone.
 */
#include "battle/units/character_controller.h"

namespace duskwend {
namespace {

bool f_IsProtectZone(const Node& volume) {
    return volume.name() == "trigger_protect_zone" && f_Unit_IsTrader(volume);
}

}  // namespace

// An empty result means the volume is to be ignored. A unit of the right side that is no troop is
// accepted at once, since the tests below need a troop's fields.
NodeRef cCharacterController::f_Protected_Zone_NoticeUnit(const Node& triggerGO, JOB_TYPE side) const {
    if (!f_Unit_BelongsTo(triggerGO, side)) return {};
    const NodeRef unit = f_Unit_OfMainZone(triggerGO);
    const cCharacterController* troop = f_Unit_Troop(unit);
    if (!troop) return unit;

    // Only the pair of a flying unit and a ground-only attacker is out of reach; a ground unit
    // passes for either attack zone.
    const bool isOutOfReach = troop->m_MoveZone == MOVE_ZONE::AIR && m_AttackZone == ATTACK_ZONE::GROUND;
    return troop == this || troop->m_IsInvisible || troop->m_IsDead || isOutOfReach ? NodeRef() : unit;
}

void cCharacterController::f_Public_TriggerEnterSeeZone(Node& triggerGO) {
    const NodeRef enemy = f_Protected_Zone_NoticeUnit(triggerGO, f_OtherSide(_characterJobType()));
    if (!enemy) return;
    // The list is filled even while this troop is invisible, and only the reaction is held back.
    // Enemies met while hiding are therefore already known when it ends.
    f_List_AddOnce(m_APCharGOSupporter.m_SeeZoneEnemyList, enemy);
    if (!m_IsInvisible) f_Behaviour_Main(BEHAVIOUR_STATE::ENEMY_IN_SEE_ZONE, enemy);
}

void cCharacterController::f_Public_TriggerEnterAttackZone(Node& triggerGO) {
    const NodeRef enemy = f_Protected_Zone_NoticeUnit(triggerGO, f_OtherSide(_characterJobType()));
    if (!enemy) return;
    f_List_AddOnce(m_APCharGOSupporter.m_AttackZoneEnemyList, enemy);
    if (!m_IsInvisible) f_Behaviour_Main(BEHAVIOUR_STATE::ENEMY_IN_ATTACK_ZONE, enemy);
}

void cCharacterController::f_Public_TriggerExitSeeZone(Node& triggerGO) {
    // No filter here: a unit may have died or become invisible since it entered, and it still has
    // to leave the list. Erasing one that was never added does nothing.
    std::erase(m_APCharGOSupporter.m_SeeZoneEnemyList, f_Unit_OfMainZone(triggerGO));
}

void cCharacterController::f_Public_TriggerExitOutOfAttackZone(Node& triggerGO) {
    std::erase(m_APCharGOSupporter.m_AttackZoneEnemyList, f_Unit_OfMainZone(triggerGO));
}

void cCharacterController::f_Public_TriggerEnterMainZone(Node& triggerGO) {
    if (f_Protected_IsAttacker() || !f_IsProtectZone(triggerGO)) return;
    f_Behaviour_Main(BEHAVIOUR_STATE::COLLIDE_TRADER_PROTECT_ZONE);
}

void cCharacterController::f_Public_TriggerExitMainZone(Node& triggerGO) {
    if (f_Protected_IsAttacker() || !f_IsProtectZone(triggerGO)) return;
    // An idle protector walks back at once. In any other state the current action goes on, and
    // only the flag records that the troop is outside.
    if (m_GeneralState == CHARACTER_GENERAL_STATE::IDLE) {
        f_Protected_Common_ChangeGeneralState(CHARACTER_GENERAL_STATE::MOVING_TO_PROTECT_TRADER);
    } else {
        m_IsProtectorInTraderProtectZone = false;
    }
}

}  // namespace duskwend
