/*
 * Keeps the numbers and marks for the menu's badges. The upgrade count is worked out afresh from
 * the card data on each read, while the new cards are a list that f_Public_Army_AddNewCard keeps
 * free of duplicates, in play and on loading alike. That list is the one part written to the save.
 */
#include "data/notification_manager.h"

#include "data/data_manager.h"
#include "data/saved_form.h"

namespace duskwend {
namespace {

/// Cards that unlock beyond this location never appear on the army screen.
constexpr int k_LastShownLocation = 100;

// The level is checked with f_Public_HasUpgradeData before its cost is fetched. Owning exactly the
// required number of copies is enough.
bool f_IsUpgradable(const cDataManager& data, const CARD_TOTAL_DATA& card) {
    const CARD_PROPERTIES_INFO& info = data.m_CardManager.f_Public_Common_GetCardPropertiesInfo(card.m_CardID);
    const cCardResourceUpgradeManager& costs = data.m_CardResourceUpgradeManager;
    return info.m_UnlockLocation <= k_LastShownLocation && costs.f_Public_HasUpgradeData(card.m_Level) &&
           card.m_Total >= costs.f_Public_GetUpgradeData(card.m_Level, info.m_Rarity).m_Card;
}

}  // namespace

int cNotificationManager::_countTroopUpgrade() {
    f_Public_RefreshUpgradeCard();
    return m_CountCardUpgrade;
}

// Starts from zero, so repeated calls do not add up.
void cNotificationManager::f_Public_RefreshUpgradeCard() {
    const cDataManager& data = *cDataManager::Instance();
    m_CountCardUpgrade = 0;
    for (const CARD_TOTAL_DATA& card : data.m_CardManager.m_UserCards.f_Public_GetAllCards_Dictionary()) {
        if (f_IsUpgradable(data, card)) ++m_CountCardUpgrade;
    }
}

void cNotificationManager::f_Public_Army_AddNewCard(CARD_ID cardID) {
    if (!f_Public_Army_CheckTroop(cardID)) m_TroopNewList.push_back(cardID);
}

void cNotificationManager::f_Public_Army_RemoveNewCard(CARD_ID cardID) {
    std::erase(m_TroopNewList, cardID);
}

bool cNotificationManager::f_Public_Army_CheckTroop(CARD_ID cardID) const {
    return std::ranges::find(m_TroopNewList, cardID) != m_TroopNewList.end();
}

// Takes an index from 0, unlike cUserSlotDataManager::f_Public_InsertNewSlot, whose slot numbers
// begin at 1. An index outside the array is logged and dropped.
void cNotificationManager::f_Public_Slot_AddNewEggSlot(int slot) {
    if (slot >= 0 && slot < std::ssize(m_EggSlotNew)) {
        m_EggSlotNew[slot] = true;
    } else {
        log::warning("There is no egg slot at index {}", slot);
    }
}

std::string cNotificationManager::f_Public_GetSavingString() const {
    return f_SavedArray(m_TroopNewList, [](CARD_ID cardID) { return cSavedObject::f_ForCard(cardID)._text(); });
}

void cNotificationManager::f_Public_SetSavedString(const Json& node) {
    m_TroopNewList.clear();
    for (const Json& card : node.items()) f_Public_Army_AddNewCard(f_SavedCardID(card));
}

}  // namespace duskwend
