/*
 * Carries a hit from the striking troop to the one struck, and a troop from its last health point
 * to its removal. A hit may miss; otherwise it lowers health, and the troop then reacts or dies.
 * Dying has two stages: f_Private_Die takes the troop out of the fight at once, and the end of the
 * death animation takes it off the battle's books and hides the body until it is removed. Mirrors
 * take no damage themselves; they show what the room sends.
 */
#include "battle/session/action_phase.h"
#include "battle/units/character_controller.h"
#include "battle/units/floating_effects.h"
#include "battle/units/hp_supporter.h"
#include "battle/units/skin_supporter.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

/// A troop that stands this much higher than its attacker dodges some hits.
constexpr float k_HighGroundHeight = 1;
constexpr float k_HighGroundMissChance = 0.3f;
/// A body waits out of sight before it is removed, so that what still refers to it can finish.
constexpr float k_GraveDepth = 100;
constexpr float k_GraveTime = 3;

// Spells always hit, and so do these two troops, whatever the height.
bool f_NeverMisses(CARD_ID source) {
    return !source._isTroop() || source == CHAR_CARD_ID::C004_CHUN_RIDER || source == CHAR_CARD_ID::C008_SOUSOU;
}

bool f_StripsCover(CARD_ID source) {
    return source == SPELL_CARD_ID::S001_STONE_RAIN || source == SPELL_CARD_ID::S002_METEOR;
}

}  // namespace

using enum CHARACTER_GENERAL_STATE;

// Striking

void cCharacterController::f_Behaviour_Attack() {
    // The target may have died during the swing. The blow then lands on nobody, but the swing is
    // still played to its end.
    if (_hasEnemy()) f_Unit_Hit(m_EnemyGO, f_Protected_Common_GetDamageInfo(), node());
    f_Protected_Common_FollowThrough();
}

DAMAGE_INFO cCharacterController::f_Protected_Common_GetDamageInfo() const {
    return m_CharacterProperties->f_Public_GetDamageInfo(m_CardLevelData);
}

void cCharacterController::f_Protected_Common_FollowThrough() {
    // The troop may have died by the time its blow has landed, and DEAD must not be overwritten.
    if (!m_IsDead) f_Protected_Common_ChangeGeneralState(ATTACKING_2);
    f_Protected_Common_PlaySound(GENERAL_ANIMATION_CODE::ATTACK_1);
}

// Being struck

void cCharacterController::f_Public_Common_TakeDamage(const DAMAGE_INFO& damageInfo, NodeRef damageOwnerGO) {
    // Turning away the dead also keeps one death from being processed twice when several hits land
    // together.
    if (!f_Protected_IsSimulated() || m_IsDead) return;

    if (f_Private_CheckMissing(damageInfo, damageOwnerGO)) {
        // The miss is shown over the attacker, not over the troop it missed. A miss is only
        // possible when the attacker is a living troop, so there is one to show it on. The
        // reaction below follows a miss too: the troop may still turn on its attacker.
        f_Unit_Troop(damageOwnerGO)->f_Public_Effect_Miss();
    } else {
        f_Private_DamageCalculator(damageInfo);
    }

    if (m_CharacterProperties->m_CurrentHP > 0) {
        f_Private_Behaviour_TakeDamage(damageInfo, damageOwnerGO);
    } else {
        f_Private_Die();
    }
}

bool cCharacterController::f_Private_CheckMissing(const DAMAGE_INFO& damageInfo, NodeRef enemyGO) const {
    const cCharacterController* attacker = f_Unit_Troop(enemyGO);
    if (f_NeverMisses(damageInfo.m_CardLevelData.m_CardID) || !attacker || attacker->m_IsDead) return false;
    // A troop at height 3 can dodge an attacker at height 2 or lower, but not one at 2.5.
    const bool isUphill = enemyGO->position().y <= m_CurrentPosition.y - k_HighGroundHeight;
    // The random number is drawn only when everything else allows a miss.
    return isUphill && attacker->m_MoveZone == m_MoveZone && world().random().unit() < k_HighGroundMissChance;
}

void cCharacterController::f_Private_DamageCalculator(const DAMAGE_INFO& damageInfo) {
    f_Private_SetHP(m_CharacterProperties->m_CurrentHP - damageInfo.m_Damage);
}

void cCharacterController::f_Private_SetHP(int hp) {
    // Compared before the new value is stored, so that a loss flashes and healing doesn't.
    if (hp < m_CharacterProperties->m_CurrentHP) m_APSkinSupporter->f_Public_Flash();
    // With 30 health left, a hit of 50 stores 0 and not -20.
    m_CharacterProperties->m_CurrentHP = std::max(hp, 0);
    m_APHPSupporter->f_Public_SetSliderValue(m_CharacterProperties->_percentHP());
}

void cCharacterController::f_Private_Behaviour_TakeDamage(const DAMAGE_INFO& damageInfo, NodeRef damageOwnerGO) {
    const CARD_ID source = damageInfo.m_CardLevelData.m_CardID;
    if (m_IsInvisible && !source._isTroop()) {
        // Any other spell does its damage but leaves the troop hidden and without a reaction.
        if (!f_StripsCover(source)) return;
        // Cover has to go before the event is raised, because the behaviour it leads to shows the
        // health bar only for a troop that isn't hiding.
        f_Protected_Invisible_LeaveCover();
        f_Behaviour_Main(BEHAVIOUR_STATE::BREAK_INVISIBLE);
    } else if (f_Private_TurnsOnAttacker(damageOwnerGO) && !f_Public_Virtual_IsFavorTarget(m_EnemyGO)) {
        // Reached also when a spell strikes an idle troop, in which case there may be no owner to
        // take as a target.
        f_Private_EnemyGO_TakeOrFallBack(damageOwnerGO);
    }
}

bool cCharacterController::f_Private_TurnsOnAttacker(NodeRef damageOwnerGO) const {
    switch (m_GeneralState) {
        case IDLE:
        case PROTECTING_TRADER: return true;
        case MOVING_TO_ENEMY:
            // A walking troop changes its mind only for another unit that is strictly nearer: with
            // its target 8 away it turns on an attacker 5 away, but not on one exactly 8 away. A
            // troop following an enemy that slipped out of range doesn't turn at all.
            return damageOwnerGO && _hasEnemy() && damageOwnerGO != m_EnemyGO &&
                   !f_Private_IsTargetLogic(TARGET_LOGIC_TYPE::MOVE_TO_CONTINUE_ATTACK_ENEMY_OUT_OF_RANGE) &&
                   f_Protected_EnemyGO_IsNearerThanTarget(damageOwnerGO);
        case ATTACKING_1:
        case ATTACKING_2:
        case CASTING_SKILL_1:
        // A troop in the middle of an action turns only if its target is gone, or if it is
        // shooting at the trader from a distance. A melee troop at the trader stays there.
        case CASTING_SKILL_2: return !_hasEnemy() || (_isTraderAttacking() && m_AttackType == ATTACK_TYPE::RANGE);
        default: return false;
    }
}

void cCharacterController::f_Public_Common_Heal(int hp) {
    if (m_GeneralState == DEAD) return;
    // Healing stops at full health: 80 of 100 plus 50 gives 100.
    f_Private_SetHP(std::min(m_CharacterProperties->m_TotalHP, m_CharacterProperties->m_CurrentHP + hp));
}

// Dying

void cCharacterController::f_Public_Common_Kill() {
    if (m_IsDead) return;
    m_CharacterProperties->m_CurrentHP = 0;
    f_Private_Die();
}

// Destroying the mark frees every troop that had this one as its target. The three sensing zones
// go off so that no new contacts come in, and the field cost is given back here, at the moment of
// death, rather than when the body is removed.
void cCharacterController::f_Private_Die() {
    m_IsDead = true;
    node().find(k_AliveMarkName)->destroy();
    for (const NodeRef& zone : {m_TriggerSeeZone, m_TriggerAttackZone, m_TriggerOutOfAttackZone})
        zone->setActive(false);
    m_APHPSupporter->f_Public_DestroyHPBar();
    f_Private_ReleaseFieldCost();
    f_Protected_Common_ChangeGeneralState(DEAD);
}

/// A crowded field slows a side's energy; a fallen troop no longer counts. The room keeps these books too, to judge
/// the players' drops by.
void cCharacterController::f_Private_ReleaseFieldCost() {
    // A summoned troop gives nothing back when it falls.
    if (m_CharacterSettings.m_IsSummonCharacter) return;
    cAPCostData& costData = GS_ActionPhase::Instance()->m_APCostSupporter.f_Public_GetAPCostData(_characterJobType());
    if (m_CardID == CHAR_CARD_ID::C014_KONDRILL) {
        costData.f_Public_Cost_DecreaseCost(m_CardProperties.m_Cost, m_CardID, m_CardProperties.m_Node["GC"].asInt());
    } else {
        costData.f_Public_Cost_DecreaseCost(m_CardProperties.m_Cost);
    }
    costData.f_Public_Head_DecreaseHead(1);
}

void cCharacterController::f_Protected_Virtual_Common_ProcessDead() {
    // The battle is told first, while the body is still where it fell; the next call moves it
    // away.
    f_Private_LeaveBattle();
    f_Private_ProcessAfterPlayAnimDead();
}

void cCharacterController::f_Private_LeaveBattle() {
    m_APHPSupporter->f_Public_DestroyHPBar();
    GS_ActionPhase::Instance()->f_Public_GameObject_CharacterDead(node(), m_CardID, _characterJobType());
}

void cCharacterController::f_Private_ProcessAfterPlayAnimDead() {
    // Both are switched off before the body is moved, so that neither goes on driving it.
    m_Animator->setEnabled(false);
    m_NavMeshAgent->setEnabled(false);
    // A body at height 2 waits at -98.
    m_CurrentPosition.y -= k_GraveDepth;
    node().setPosition(m_CurrentPosition);
    // A client leaves the removal to the room; the room and a battle on one device do it
    // themselves.
    if (!isClient()) after("f_Callback_DestroyCharacter", k_GraveTime, [this] { f_Callback_DestroyCharacter(); });
}

void cCharacterController::f_Callback_DestroyCharacter() {
    cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node());
}

// Floating effects

void cCharacterController::f_Public_Effect_Miss() {
    // The room shows nothing itself and sends the effect to its mirrors. Anywhere else it is drawn
    // directly; the next two work the same way.
    isServer() ? send<&cCharacterController::Rpc_Effect_Miss>() : f_Private_EffectMiss();
}

void cCharacterController::f_Public_Effect_Critical() {
    isServer() ? send<&cCharacterController::Rpc_Effect_Critical>() : f_Private_EffectCritical();
}

void cCharacterController::f_Public_Effect_Heal() {
    isServer() ? send<&cCharacterController::Rpc_Effect_Heal>() : f_Private_EffectHeal();
}

void cCharacterController::f_Private_EffectMiss() {
    f_Effect_ShowMiss(*m_MainCamera, f_Private_HPBarPosition());
}

void cCharacterController::f_Private_EffectCritical() {
    f_Effect_ShowCritical(*m_MainCamera, f_Private_HPBarPosition());
}

void cCharacterController::f_Private_EffectHeal() {
    // Healing is shown on the troop's own node, unlike the other two, which appear at the health
    // bar's place.
    f_Effect_ShowHeal(node(), Vec3(0));
}

Vec3 cCharacterController::f_Private_HPBarPosition() const {
    return m_CurrentPosition + m_APHPSupporter->_deltaPosition();
}

}  // namespace duskwend
