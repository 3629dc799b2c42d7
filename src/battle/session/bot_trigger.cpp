#include "battle/session/bot_trigger.h"

#include "battle/session/record_manager.h"
#include "battle/units/unit.h"
#include "shell/convertor.h"

namespace duskwend {

void cBotTrigger::f_Public_SetArguments(cRecordManager* recordController, int cachedIndex) {
    m_RecordController = recordController;
    m_CachedIndex = cachedIndex;
}

void cBotTrigger::onTriggerEnter(Node& other) {
    const bool isTrader =
        other.name() == k_MainZoneName && cConvertor::f_Convert_Tag_To_StringAndCheck(other.tag(), TAG_INDEX::TRADER);
    if (!isTrader || !m_RecordController) return;
    node().destroy();
    std::exchange(m_RecordController, nullptr)->f_Public_BotTrigger(m_CachedIndex);
}

}  // namespace duskwend
