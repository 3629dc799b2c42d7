#include "battle/units/spells/spell_speed_area.h"

#include "battle/units/character_controller.h"

namespace duskwend {

void cSpellSpeedArea::onTriggerEnter(Node& other) {
    const auto troop = f_Protected_AffectedTroopOf(other);
    if (!troop || m_IsDone) return;
    m_CharCtrlList.push_back(troop);
    f_Protected_SetInArea(*troop, true);
}

void cSpellSpeedArea::onTriggerExit(Node& other) {
    const auto troop = f_Protected_AffectedTroopOf(other);
    if (!troop || m_IsDone) return;
    std::erase(m_CharCtrlList, troop);
    f_Protected_SetInArea(*troop, false);
}

void cSpellSpeedArea::f_Protected_LastFor(float seconds) {
    after("f_Callback_Done", seconds, [this] { f_Callback_Done(); });
}

void cSpellSpeedArea::f_Callback_Done() {
    for (const auto& troop : f_Protected_Troops()) f_Protected_SetInArea(*troop, false);
    f_Protected_End();
}

}  // namespace duskwend
