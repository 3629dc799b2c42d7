/*
 * Keeps a list of the allies inside the area and heals them at a fixed period until the duration
 * is over. The trigger callbacks fill and empty the list, and the timers set in OnInit read it.
 */
#include "battle/units/spells/spell_heal.h"

#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"

namespace duskwend {

void cSpellHeal::configure(Fields& fields) {
    fields.read("m_HP", m_HP);
    fields.read("m_DeltaTime", m_DeltaTime);
    fields.read("m_DurationTime", m_DurationTime);
}

void cSpellHeal::OnInit() {
    f_Protected_ReadCardValue("HP", m_HP);
    f_Protected_ReadCardValue("DT", m_DeltaTime);
    f_Protected_ReadCardValue("DUR", m_DurationTime);
    f_Protected_FadeBefore(m_DurationTime);
    after("f_Callback_HealDone", m_DurationTime, [this] { f_Protected_End(); });
    // Comes last, because a period that is not positive ends the spell at once, and that also
    // cancels the two timers set above.
    f_Protected_Repeat("f_Callback_Heal", m_DeltaTime, [this] { f_Callback_Heal(); });
}

void cSpellHeal::onTriggerEnter(Node& other) {
    if (!f_Protected_IsWorking()) return;
    if (const auto ally = f_Protected_AllyOf(other)) m_CharCtrlList.push_back(ally);
    if (const auto trader = f_Protected_TraderOf(other, JOB_TYPE::PROTECTOR)) m_TraderController = trader;
}

void cSpellHeal::onTriggerExit(Node& other) {
    // Takes out every entry of this troop, so one exit is enough even if it was listed more than
    // once.
    std::erase(m_CharCtrlList, f_Protected_AllyOf(other));
    if (f_Protected_TraderOf(other, JOB_TYPE::PROTECTOR)) m_TraderController = {};
}

void cSpellHeal::f_Callback_Heal() {
    for (const auto& troop : f_Protected_Troops()) troop->f_Public_Common_Heal(m_HP);
    if (m_TraderController) m_TraderController->f_Public_Common_Heal(m_HP);
}

}  // namespace duskwend
