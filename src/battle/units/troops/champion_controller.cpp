/*
 * Replaces the base class's blow with one that keeps a running count and multiplies the damage of
 * some blows, before the usual follow-through.
 */
#include "battle/units/troops/champion_controller.h"

namespace duskwend {
namespace {

constexpr int k_BlowsPerCritical = 3;

}  // namespace

void cChampionController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_CriticalMultiple = f_Protected_CardValue("CM", node().get<cChampionProperties>()->m_CriticalMultiple);
}

void cChampionController::f_Behaviour_Attack() {
    // The count starts at -1, so the blows are numbered 0, 1, 2, 3, 4, and numbers 1 and 4 leave
    // the remainder 1. A blow whose target is gone still counts.
    const bool isCritical = ++m_AttackCount % k_BlowsPerCritical == 1;
    if (const NodeRef enemy = _enemy()) {
        DAMAGE_INFO damageInfo = f_Protected_Common_GetDamageInfo();
        if (isCritical)
            damageInfo.m_Damage = static_cast<int>(static_cast<float>(damageInfo.m_Damage) * m_CriticalMultiple);
        f_Unit_Hit(enemy, damageInfo, node());
        if (isCritical) f_Unit_ShowCritical(enemy);
    }
    f_Protected_Common_FollowThrough();
}

}  // namespace duskwend
