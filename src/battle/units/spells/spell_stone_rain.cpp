/*
 * Gathers the enemies that enter the area during the first 0.3 seconds and then strikes them all
 * in one blow. Only the room sets the timer and fills the list.
 */
#include "battle/units/spells/spell_stone_rain.h"

#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"

namespace duskwend {
namespace {

constexpr float k_FallTime = 0.3f;
constexpr std::size_t k_HitsForQuest = 3;

}  // namespace

void cSpellStoneRain::configure(Fields& fields) {
    fields.read("m_Damage", m_Damage);
}

void cSpellStoneRain::OnInit() {
    f_Protected_ReadCardValue("DMG", m_Damage);
    if (!isClient()) after("f_Callback_CalculateDamage", k_FallTime, [this] { f_Callback_CalculateDamage(); });
}

void cSpellStoneRain::onTriggerEnter(Node& other) {
    if (!f_Protected_IsWorking()) return;
    // Nothing removes an entry on exit, so an enemy that has left by the time of the blow is still
    // struck.
    if (const auto enemy = f_Protected_EnemyOf(other)) m_CharCtrlList.push_back(enemy);
    if (const auto trader = f_Protected_TraderOf(other, JOB_TYPE::ATTACKER)) m_TraderController = trader;
}

void cSpellStoneRain::f_Callback_CalculateDamage() {
    // Closes the list to newcomers before the blow. The timers and the node are left as they are,
    // since f_Protected_End is not called.
    m_IsDone = true;
    // Counted first: the blow to the trader may end the battle, and the counts are reported then.
    if (m_CharCtrlList.size() >= k_HitsForQuest) {
        GS_ActionPhase::Instance()->m_APCountingSupporter.f_Public_StoneRainHit3Troop(_jobType());
    }
    f_Protected_Strike(m_Damage);
}

}  // namespace duskwend
