/*
 * Slows enemy troops while they are inside and damages the listed ones every m_DeltaTime seconds.
 * The base class keeps the list, and this one supplies the choice of troops and the slowing.
 */
#include "battle/units/spells/spell_poison.h"

#include "battle/units/character_controller.h"

namespace duskwend {

void cSpellPoison::configure(Fields& fields) {
    fields.read("m_Damage", m_Damage);
    fields.read("m_SlowMoveMultiple", m_SlowMoveMultiple);
    fields.read("m_DeltaTime", m_DeltaTime);
    fields.read("m_TotalTime", m_TotalTime);
}

void cSpellPoison::OnInit() {
    f_Protected_ReadCardValue("DMG", m_Damage);
    // Set before the pulses, so that a period that is not positive, which ends the spell, cancels
    // this timer as well.
    f_Protected_LastFor(m_TotalTime);
    f_Protected_Repeat("f_Callback_Damage", m_DeltaTime, [this] { f_Protected_Strike(m_Damage); });
}

Handle<cCharacterController> cSpellPoison::f_Protected_AffectedTroopOf(const Node& volume) const {
    return f_Protected_EnemyOf(volume);
}

void cSpellPoison::f_Protected_SetInArea(cCharacterController& troop, bool isInArea) {
    troop.f_Public_Common_MoveSpeedArea(isInArea, m_SlowMoveMultiple, node());
}

}  // namespace duskwend
