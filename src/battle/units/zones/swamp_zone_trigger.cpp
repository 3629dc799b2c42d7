/*
 * Pairs each slow-down on entry with one release on exit, using the list to remember which volumes
 * were slowed.
 */
#include "battle/units/zones/swamp_zone_trigger.h"

#include "battle/units/character_controller.h"

namespace duskwend {

void cSwampZoneTrigger::onTriggerEnter(Node& other) {
    // Only accepted volumes are listed, so a repeated entry cannot slow a troop twice.
    if (!f_List_Contains(m_List, other) && f_Private_GoIn(other)) m_List.push_back(other);
}

void cSwampZoneTrigger::onTriggerExit(Node& other) {
    // A flyer or the trader was never listed, so its exit releases nothing.
    if (std::erase(m_List, NodeRef(other)) > 0) f_Private_GoOut(other);
}

bool cSwampZoneTrigger::f_Private_GoIn(const Node& go) {
    cCharacterController* troop = f_Unit_Troop(f_Unit_OfMainZone(go));
    if (!troop || troop->m_MoveZone != MOVE_ZONE::GROUND) return false;
    troop->f_Public_Common_MoveSpeedArea(true, m_SlowMultiple, node());
    return true;
}

void cSwampZoneTrigger::f_Private_GoOut(const Node& go) {
    f_Unit_Troop(f_Unit_OfMainZone(go))->f_Public_Common_MoveSpeedArea(false, m_SlowMultiple, node());
}

}  // namespace duskwend
