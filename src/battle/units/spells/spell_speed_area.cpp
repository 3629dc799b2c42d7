/*
 * Switches an effect on for each affected troop that enters and off again when it leaves or the
 * spell ends. The derived spell decides who is affected and what the effect is, and m_CharCtrlList
 * remembers who still has to be released.
 */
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
    f_Protected_FadeBefore(seconds);
    after("f_Callback_Done", seconds, [this] { f_Callback_Done(); });
}

void cSpellSpeedArea::f_Callback_Done() {
    // Goes first, while the node that is passed along with the effect is still in use.
    f_Private_ReleaseTroops();
    f_Protected_End();
}

void cSpellSpeedArea::f_Private_ReleaseTroops() {
    // The list is emptied before the loop, so a later call from onDestroy releases nobody twice.
    for (const auto& troop : std::exchange(m_CharCtrlList, {})) {
        if (troop && !troop->node().isDoomed()) f_Protected_SetInArea(*troop, false);
    }
}

}  // namespace duskwend
