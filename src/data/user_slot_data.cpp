/*
 * Runs one egg from waiting, through hatching, to ready to open. The countdown lives in the slot's
 * time handler and reports its end to the slot manager by egg key. A countdown started from an
 * earlier date may already be over, which is checked on the spot.
 */
#include "data/user_slot_data.h"

#include "data/data_manager.h"

namespace duskwend {

using enum USER_SLOT_STATE;

// The callback holds its own copy of the key instead of a pointer to the slot, because slots are
// copied and moved. It copies from the member, as the parameter has been moved from by then.
cUserSlotData::cUserSlotData(int eggID, std::string eggKey, int duration, int mapID, USER_SLOT_STATE state)
    : m_EggID(eggID),
      m_EggKey(std::move(eggKey)),
      m_Duration(duration),
      m_MapID(mapID),
      m_SlotState(state),
      m_TimeHandler(static_cast<float>(duration), [key = m_EggKey] { f_Callback_BreakingDone(key); }) {
    if (state == S3_EGG_IS_HATCHING) m_TimeHandler.f_Public_StartToCountingTime();
}

cUserSlotData::cUserSlotData(int eggID, std::string eggKey, int duration, int mapID, USER_SLOT_STATE state,
                             std::string_view time)
    : cUserSlotData(eggID, std::move(eggKey), duration, mapID, state) {
    // Must follow the delegated constructor, which starts a hatching egg from now; the saved date
    // then takes over.
    m_TimeHandler.f_Public_SetSavedDateTime(time);
    f_Private_FinishIfElapsed();
}

void cUserSlotData::f_Update() {
    if (m_SlotState == S3_EGG_IS_HATCHING) m_TimeHandler.f_Update();
}

void cUserSlotData::f_Public_StartUnlockEgg() {
    m_SlotState = S3_EGG_IS_HATCHING;
    m_TimeHandler.f_Public_StartToCountingTime();
}

void cUserSlotData::f_Public_StartUnlockEgg(std::string_view dateTimeString) {
    const std::optional<DateTime> start = f_ParseDateTime(dateTimeString);
    if (!start) return;
    // The state must be set before the last step, which acts only on a hatching slot.
    m_SlotState = S3_EGG_IS_HATCHING;
    m_TimeHandler.f_Public_StartToCountingTime(*start);
    f_Private_FinishIfElapsed();
}

void cUserSlotData::f_Callback_BreakingDone(const std::string& eggKey) {
    cDataManager::Instance()->m_UserSlotDataManager.f_Public_BreakingDone(eggKey);
}

// A countdown that runs out while its slot is still being built reports to a manager that does not hold it yet.
void cUserSlotData::f_Private_FinishIfElapsed() {
    if (m_SlotState == S3_EGG_IS_HATCHING && !m_TimeHandler._isWaitingTime()) m_SlotState = S4_EGG_IS_WAITING_TO_OPEN;
}

}  // namespace duskwend
