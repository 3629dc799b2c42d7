/*
 * Waits for the trader's main zone to enter, then removes itself and passes its stored index to
 * the record manager.
 */
#include "battle/session/bot_trigger.h"

#include "battle/session/record_manager.h"
#include "battle/units/unit.h"

namespace duskwend {

void cBotTrigger::f_Public_SetArguments(cRecordManager* recordController, int cachedIndex) {
    m_RecordController = recordController;
    m_CachedIndex = cachedIndex;
}

void cBotTrigger::onTriggerEnter(Node& other) {
    if (other.name() != k_MainZoneName || !f_Unit_IsTrader(other) || !m_RecordController) return;
    node().destroy();
    // Emptying the pointer keeps a further entry from releasing the command twice.
    std::exchange(m_RecordController, nullptr)->f_Public_BotTrigger(m_CachedIndex);
}

}  // namespace duskwend
