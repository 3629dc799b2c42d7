/*
 * Speeds up the movement and attacks of allied troops for as long as they stay in the area. The
 * base class tracks who is inside and calls back on entry, exit and end.
 */
#include "battle/units/spells/spell_rage.h"

#include "battle/units/character_controller.h"

namespace duskwend {

void cSpellRage::configure(Fields& fields) {
    fields.read("m_HasteMoveMultiple", m_HasteMoveMultiple);
    fields.read("m_HasteAttackMultiple", m_HasteAttackMultiple);
    fields.read("m_DurationTime", m_DurationTime);
}

void cSpellRage::OnInit() {
    f_Protected_LastFor(m_DurationTime);
}

Handle<cCharacterController> cSpellRage::f_Protected_AffectedTroopOf(const Node& volume) const {
    return f_Protected_AllyOf(volume);
}

void cSpellRage::f_Protected_SetInArea(cCharacterController& troop, bool isInArea) {
    // Both effects are switched together with the same flag, so a troop that leaves loses both.
    troop.f_Public_Common_AttackSpeedArea(isInArea, m_HasteAttackMultiple, node());
    troop.f_Public_Common_MoveSpeedArea(isInArea, m_HasteMoveMultiple, node());
}

}  // namespace duskwend
