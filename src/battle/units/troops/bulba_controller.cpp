/*
 * Lets her swallow an enemy troop and bring it back on her own side. Her behaviour steps look for
 * a victim first and fall back to the usual behaviour if there is none. The skill event stores the
 * victim's card and settings, starts the digestion timer and kills the victim, and the timer's
 * callback spawns the troop again. m_CanCastSkill is false from the start of a cast until the
 * digestion is over or the cast has come to nothing.
 */
#include "battle/units/troops/bulba_controller.h"

namespace duskwend {
namespace {

constexpr const char* k_Digestion = "f_Private_Callback_DelayCastSkill";
/// The victim comes back on an arc in front of her.
constexpr float k_SummonRadius = 3;

}  // namespace

void cBulbaController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cWalkingRangeCharacterController::OnInit(charIndex, traderCtrl);
    const auto testing = node().get<cBulbaProperties>();
    m_AOEDamageRadius = f_Protected_CardValue("RAD", testing->m_AOEDamageRadius);
    // At least 1, because the victim's health is divided by it.
    m_ConvertRate = std::max(1, f_Protected_CardValueAtLevel("CR", -1, testing->m_ConvertRate));
}

// At every turn she first looks for a victim.

void cBulbaController::f_Behaviour_AfterSpawn_Step2() {
    if (!f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1()) cCharacterController::f_Behaviour_AfterSpawn_Step2();
}

void cBulbaController::f_Behaviour_EnemyInSeeZone(NodeRef entityGO) {
    if (f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1()) return;
    cCharacterController::f_Behaviour_EnemyInSeeZone(entityGO);
}

void cBulbaController::f_Behaviour_EnemyInAttackZone(NodeRef entityGO) {
    if (f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1()) return;
    cCharacterController::f_Behaviour_EnemyInAttackZone(entityGO);
}

void cBulbaController::f_Behaviour_AfterDelayAttack() {
    if (!f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1()) cCharacterController::f_Behaviour_AfterDelayAttack();
}

void cBulbaController::f_Behaviour_AfterCastSkill() {
    // Goes straight to the second search, without the test for being between actions that the
    // other steps make.
    if (!f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill2()) cCharacterController::f_Behaviour_AfterCastSkill();
}

NodeRef cBulbaController::f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1() {
    return f_Protected_Common_IsBetweenActions() ? f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill2() : NodeRef();
}

NodeRef cBulbaController::f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill2() {
    // Something other than a troop in sight, such as a trader, is no reason to cast.
    const bool seesTroop = std::ranges::any_of(m_APCharGOSupporter.m_SeeZoneEnemyList,
                                               [](NodeRef unit) { return f_Unit_Troop(unit) != nullptr; });
    return m_CanCastSkill && seesTroop ? f_Protected_EnemyGO_FindNewCheckAndSet_ProcessCastSkill(true) : NodeRef();
}

// The conversion

void cBulbaController::f_Protected_Virtual_Skill_ChangeToCastSkillState() {
    m_CanCastSkill = false;
    cCharacterController::f_Protected_Virtual_Skill_ChangeToCastSkillState();
}

void cBulbaController::f_Protected_Virtual_Skill_ProcessSkillEvent() {
    cCharacterController* victim = f_Unit_Troop(m_EnemyGO);
    // The target may have died or gone between the start of the cast and this event. No digestion
    // is started then.
    if (!victim || victim->_isDead()) return;

    const int enemyHP = victim->_properties().m_CurrentHP;
    m_EnemyCardID = victim->_cardID();
    m_EnemyCharacterSettings = victim->_characterSettings();
    // The other side of the victim's is her own, so the troop returns as her ally, with the health
    // it had when swallowed.
    m_EnemyCharacterSettings.m_CharacterJobType = f_OtherSide(victim->_characterJobType());
    m_EnemyCharacterSettings.m_IsSummonCharacter = true;
    m_EnemyCharacterSettings.m_CharacterCurrentHP = enemyHP;

    // Whole seconds, rounded down: 250 health at a rate of 100 takes 2 seconds, and 80 health
    // takes 0.
    const int wholeSeconds = enemyHP / m_ConvertRate;
    // Started before the kill, so the digestion is already pending if the kill leads to a change
    // of her state.
    after(k_Digestion, static_cast<float>(wholeSeconds), [this] { f_Private_Callback_DelayCastSkill(); });
    victim->f_Public_Common_Kill();
}

/// A cast that has ended with nobody swallowed, because the victim died first or a hit drew her off, costs nothing.
void cBulbaController::f_Protected_Virtual_Common_ChangeUnknownState() {
    // While a digestion is pending the skill stays locked, because a second victim would overwrite
    // the stored card and settings of the first.
    if (m_GeneralState != CHARACTER_GENERAL_STATE::CASTING_SKILL_1 && !isPending(k_Digestion)) m_CanCastSkill = true;
}

void cBulbaController::f_Protected_Virtual_Common_ProcessDead() {
    // A digestion that ends after her death then puts the troop where she fell.
    m_FallPosition = m_CurrentPosition;
    cCharacterController::f_Protected_Virtual_Common_ProcessDead();
}

void cBulbaController::f_Private_Callback_DelayCastSkill() {
    // Must precede the search below, which finds nothing while this is false. The summon also
    // comes before it, while the stored victim is still the one digested.
    m_CanCastSkill = true;
    f_Private_Summon();
    f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1();
}

void cBulbaController::f_Private_Summon() {
    const std::vector<Vec3> spots =
        f_Unit_SummonSpotsAhead(m_FallPosition.value_or(m_CurrentPosition), node().forward(), k_SummonRadius, 1);
    f_Unit_Spawn(m_EnemyCardID._charCardID(), spots.front(), m_EnemyCharacterSettings);
}

}  // namespace duskwend
