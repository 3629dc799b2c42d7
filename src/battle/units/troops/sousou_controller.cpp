/*
 * Sets the blast radius once in OnInit, from the card key "RAD" and the configured property, then
 * has each attack hit every enemy found within it around the troop's current position.
 */
#include "battle/units/troops/sousou_controller.h"

namespace duskwend {

void cSouSouController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_AOERadius = f_Protected_CardValue("RAD", node().get<cSouSouProperties>()->m_AOE_Radius);
}

void cSouSouController::f_Behaviour_Attack() {
    const UnitList enemies = cAPCharGOSupporter::f_Find_EnemiesInRangeWithMainZone(
        m_CurrentPosition, m_APCharGOSupporter.m_SeeZoneEnemyList, m_AOERadius);
    for (const NodeRef& enemy : enemies) f_Unit_Hit(enemy, f_Protected_Common_GetDamageInfo(), node());
}

}  // namespace duskwend
