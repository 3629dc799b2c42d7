#pragma once

#include <array>

#include "data/user_slot_data.h"
#include "shell/prelude.h"

namespace duskwend {

/// The five egg slots. An index counts from 0; a slot number, as the master server sends it, from 1. A slot's content
/// is replaced when an egg arrives or the slots are restored, so look a slot up again rather than keep it.
class cUserSlotDataManager {
public:
    static constexpr int m_TotalSlots = 5;
    using SLOTS = std::array<cUserSlotData, m_TotalSlots>;

    SLOTS m_UserSlotDataArray;

    /// Three empty slots and two locked ones.
    cUserSlotDataManager();

    void f_Update();

    SLOTS& f_Public_GetAllEggs() { return m_UserSlotDataArray; }
    /// These two warn and give null when there is no such slot.
    cUserSlotData* f_Public_GetEggInfo(int index);
    cUserSlotData* f_Public_GetEggInfo_UseEggKey(std::string_view eggKey);
    bool f_Public_HasSlotState(USER_SLOT_STATE state) const;

    void f_Public_ChangeEggState(std::string_view eggKey, USER_SLOT_STATE state);
    /// Puts a won egg into the slot with that number. Null when the battle gave no egg or the slot is not free.
    cUserSlotData* f_Public_InsertNewSlot(int eggID, std::string eggKey, int duration, int mapID, int slot);
    void f_Public_ResetSlot(std::string_view eggKey);
    void f_Public_ResetAllSlotData();
    void f_Public_BreakingDone(std::string_view eggKey);
    /// Rebuilds every slot from the whole login answer.
    void f_Public_ChangeNewSlotData(const Json& answer);

    /// The master server gives minutes; the extra second keeps the player from asking before it agrees.
    static int f_Public_HatchingSeconds(float minutes);

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    cUserSlotData* f_Private_Find(std::string_view eggKey);
};

}  // namespace duskwend
