/*
 * Stops enemy ground troops by setting their move speed multiple to 0 while they are inside.
 */
#include "battle/units/spells/spell_root.h"

#include "battle/units/character_controller.h"

namespace duskwend {

void cSpellRoot::configure(Fields& fields) {
    fields.read("m_DurationTime", m_DurationTime);
}

void cSpellRoot::OnInit() {
    f_Protected_ReadCardValue("DUR", m_DurationTime);
    f_Protected_LastFor(m_DurationTime);
}

Handle<cCharacterController> cSpellRoot::f_Protected_AffectedTroopOf(const Node& volume) const {
    const auto enemy = f_Protected_EnemyOf(volume);
    // On a client this is always absent, so its copy lists nobody and leaves all speeds alone.
    return enemy && enemy->m_MoveZone == MOVE_ZONE::GROUND && !isClient() ? enemy : nullptr;
}

void cSpellRoot::f_Protected_SetInArea(cCharacterController& troop, bool isInArea) {
    troop.f_Public_Common_MoveSpeedArea(isInArea, 0, node());
}

}  // namespace duskwend
