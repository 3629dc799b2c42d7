/*
 * Keeps a list of the main zones inside the volume and drives two things from it: the decal and
 * the ambush. Entering troops that are already hiding switch the decal on, while the trader's
 * entry switches it off and calls out every listed troop. Troops are looked up from their zones at
 * each use.
 */
#include "battle/units/zones/invisible_zone_trigger.h"

#include "battle/session/battle_context.h"
#include "battle/units/character_controller.h"

namespace duskwend {
namespace {

cCharacterController* f_TroopOf(NodeRef mainZone) {
    return mainZone ? f_Unit_Troop(f_Unit_OfMainZone(*mainZone)) : nullptr;
}

bool f_IsHiding(NodeRef mainZone) {
    const cCharacterController* troop = f_TroopOf(mainZone);
    return troop && troop->_isInvisible();
}

}  // namespace

void cInvisibleZoneTrigger::onTriggerEnter(Node& other) {
    if (other.name() != k_MainZoneName) return;
    // The tag is read from the zone node itself, not from the trader's root.
    if (f_Unit_IsTrader(other)) {
        f_Private_ShowDecal(false);
        f_Private_InvisibleZoneTrigger();
    } else if (!f_List_Contains(m_List, other)) {
        if (f_IsHiding(other)) f_Private_ShowDecal(true);
        m_List.push_back(other);
    }
}

void cInvisibleZoneTrigger::onTriggerExit(Node& other) {
    // Leaving does not touch the decal; that takes a call to f_Public_CheckDecal.
    std::erase(m_List, NodeRef(other));
}

void cInvisibleZoneTrigger::f_Public_AddGO(NodeRef go) {
    if (go->name() != k_MainZoneName) return;
    f_Private_ShowDecal(true);
    f_List_AddOnce(m_List, go);
}

void cInvisibleZoneTrigger::f_Public_CheckDecal() {
    // An empty list also counts as nobody hiding, so the decal goes off.
    if (std::ranges::none_of(m_List, f_IsHiding)) f_Private_ShowDecal(false);
}

void cInvisibleZoneTrigger::f_Private_InvisibleZoneTrigger() {
    for (const NodeRef& mainZone : m_List) {
        if (cCharacterController* troop = f_TroopOf(mainZone)) troop->f_Public_Common_TargetTraderFromInvisible();
    }
}

void cInvisibleZoneTrigger::f_Private_ShowDecal(bool isShown) {
    // The protector must not learn where the ambush lies.
    if (isShown && !f_Battle_IsPlayerAttacker()) return;
    if (const NodeRef decal = node().find("decal")) decal->setActive(isShown);
}

}  // namespace duskwend
