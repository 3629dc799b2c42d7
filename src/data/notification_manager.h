#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/card_id.h"
#include "data/user_slot_data_manager.h"

namespace duskwend {

/// The counts behind the badges on the main menu's buttons.
class cNotificationManager {
public:
    /// Raised, by slot index, when a won egg is put into a slot.
    std::array<bool, cUserSlotDataManager::m_TotalSlots> m_EggSlotNew{};

    int _countClaimAchievement() const { return m_CountClaimAchievement; }
    void set_countClaimAchievement(int value) { m_CountClaimAchievement = std::max(value, 0); }

    /// The owned cards with enough copies for an upgrade, counted anew on every read.
    int _countTroopUpgrade();
    void f_Public_RefreshUpgradeCard();

    /// The cards obtained for the first time and not yet looked at.
    int _countTroopNew() const { return static_cast<int>(m_TroopNewList.size()); }
    void f_Public_Army_AddNewCard(CARD_ID cardID);
    void f_Public_Army_RemoveNewCard(CARD_ID cardID);
    bool f_Public_Army_CheckTroop(CARD_ID cardID) const;

    /// Takes the slot's index, 0 to 4.
    void f_Public_Slot_AddNewEggSlot(int slot);

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    int m_CountClaimAchievement = 0;
    int m_CountCardUpgrade = -1;
    std::vector<CARD_ID> m_TroopNewList;
};

}  // namespace duskwend
