#pragma once

#include <string>

#include "shell/time_handler.h"

namespace duskwend {

enum class USER_SLOT_STATE {
    S1_NO_EGG,
    S2_EGG_IS_WAITING_TO_HATCH,
    S3_EGG_IS_HATCHING,
    S4_EGG_IS_WAITING_TO_OPEN,
    /// A locked slot.
    S5_SLOT_FOR_SELL,
    TOTAL,
};

/// One egg slot.
class cUserSlotData {
public:
    int m_EggID = -1;
    /// What the master server knows the egg by.
    std::string m_EggKey;
    /// Seconds of hatching.
    int m_Duration = 0;
    int m_MapID = -1;
    USER_SLOT_STATE m_SlotState;
    cTimeHandler m_TimeHandler;

    /// An empty slot.
    explicit cUserSlotData(USER_SLOT_STATE eggState = USER_SLOT_STATE::S1_NO_EGG) : m_SlotState(eggState) {}
    /// An egg that is given as hatching starts now.
    cUserSlotData(int eggID, std::string eggKey, int duration, int mapID, USER_SLOT_STATE state);
    /// Restores the countdown from its saved form.
    cUserSlotData(int eggID, std::string eggKey, int duration, int mapID, USER_SLOT_STATE state, std::string_view time);

    void f_Public_ResetSlotData() { *this = cUserSlotData(); }
    void f_Update();

    void f_Public_StartUnlockEgg();
    /// Hatches since the given date. Text that is no date changes nothing.
    void f_Public_StartUnlockEgg(std::string_view dateTimeString);

private:
    static void f_Callback_BreakingDone(const std::string& eggKey);
    void f_Private_FinishIfElapsed();
};

}  // namespace duskwend
