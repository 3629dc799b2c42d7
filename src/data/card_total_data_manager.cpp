/*
 * Keeps a set of cards in two structures: a table in saving order and a list of ids in the order
 * of adding. Additions and updates go through f_Public_Set_CardData, which appends the id only
 * when the table reports a new entry, and a removal erases from both, so the two hold the same
 * ids. Saving walks the table; loading clears both and sets the cards again one by one.
 */
#include "data/card_total_data_manager.h"

#include "data/data_manager.h"
#include "data/outside_numbers.h"
#include "data/saved_form.h"
#include "shell/global_settings.h"

namespace duskwend {

void cCardTotalDataManager::f_Public_AddCard(CARD_ID cardID, int total, int level) {
    const CARD_TOTAL_DATA* held = m_CardDataTotalDict.f_Find(cardID);
    f_Public_Set_CardData(held ? CARD_TOTAL_DATA{cardID, held->m_Level, f_Bounded(held->m_Total + total)}
                               : CARD_TOTAL_DATA{cardID, level, total});
}

void cCardTotalDataManager::f_Public_Set_CardData(const CARD_TOTAL_DATA& cardData) {
    if (m_CardDataTotalDict.f_Set(cardData)) m_CardIDList.push_back(cardData.m_CardID);
}

void cCardTotalDataManager::f_Public_Set_CardDataFromUserCard(CARD_ID cardID) {
    const cCardTotalDataManager& userCards = cDataManager::Instance()->m_CardManager.m_UserCards;
    if (userCards.f_Public_ExistCardID(cardID)) f_Public_Set_CardData(userCards.f_Public_GetCardQuantityData(cardID));
}

CARD_TOTAL_DATA cCardTotalDataManager::f_Public_GetCardQuantityData(CARD_ID cardID) const {
    const CARD_TOTAL_DATA* held = m_CardDataTotalDict.f_Find(cardID);
    return held ? *held : CARD_TOTAL_DATA{};
}

std::vector<CARD_TOTAL_DATA> cCardTotalDataManager::f_Public_GetAllCards() const {
    std::vector<CARD_TOTAL_DATA> cards;
    cards.reserve(m_CardIDList.size());
    for (const CARD_ID cardID : m_CardIDList) cards.push_back(f_Public_GetCardQuantityData(cardID));
    return cards;
}

int cCardTotalDataManager::f_Public_GetTotalCost() const {
    const cCardManager& catalogue = cDataManager::Instance()->m_CardManager;
    int cost = 0;
    for (const CARD_TOTAL_DATA& card : m_CardDataTotalDict) {
        // Each copy counts: a card of cost 3 with 2 copies adds 6, and one kept at zero copies
        // adds nothing.
        cost += catalogue.f_Public_Common_GetCardPropertiesInfo(card.m_CardID).m_Cost * card.m_Total;
    }
    return cost;
}

void cCardTotalDataManager::f_Public_Remove_AllCards() {
    m_CardIDList.clear();
    // A fresh table also forgets the vacated places, so the cards set next are appended in order.
    m_CardDataTotalDict = {};
}

bool cCardTotalDataManager::f_Public_Remove_CardID_AllCards(CARD_ID cardID, bool isRemoveCardTypeWhenZeroCard) {
    const CARD_TOTAL_DATA* held = m_CardDataTotalDict.f_Find(cardID);
    if (!held) return false;
    if (isRemoveCardTypeWhenZeroCard) {
        // `held` points into the table, so it must not be read after this removal.
        m_CardDataTotalDict.f_Remove(cardID);
        std::erase(m_CardIDList, cardID);
    } else {
        // The card stays in the set with its level, so f_Public_ExistCardID still finds it.
        f_Public_Set_CardData({cardID, held->m_Level, 0});
    }
    return true;
}

bool cCardTotalDataManager::f_Public_Remove_CardID_OneCard(CARD_ID cardID, bool isRemoveCardTypeWhenZeroCard) {
    const CARD_TOTAL_DATA held = f_Public_GetCardQuantityData(cardID);
    // An absent card reads as total 0 and leaves here too.
    if (held.m_Total <= 0) return false;
    if (held.m_Total == 1) return f_Public_Remove_CardID_AllCards(cardID, isRemoveCardTypeWhenZeroCard);
    f_Public_Set_CardData({cardID, held.m_Level, held.m_Total - 1});
    return true;
}

void cCardTotalDataManager::f_Public_ResetData(const cCardTotalDataManager& userCards, bool isExceptQuantity) {
    // The loop runs over a copy, because a removal below erases from the table's vectors and would
    // invalidate iterators into them.
    const cCardTable before = m_CardDataTotalDict;
    for (const CARD_TOTAL_DATA& card : before) {
        if (const CARD_TOTAL_DATA* owned = userCards.m_CardDataTotalDict.f_Find(card.m_CardID)) {
            f_Public_Set_CardData({card.m_CardID, owned->m_Level, isExceptQuantity ? card.m_Total : owned->m_Total});
        } else {
            f_Public_Remove_CardID_AllCards(card.m_CardID, true);
        }
    }
}

std::string cCardTotalDataManager::f_Public_GetSavingString() const {
    return f_SavedArray(m_CardDataTotalDict, [](const CARD_TOTAL_DATA& card) {
        return cSavedObject::f_ForCard(card.m_CardID).f_Int("LV", card.m_Level).f_Int("RM", card.m_Total)._text();
    });
}

void cCardTotalDataManager::f_Public_SetSavedString(const Json& node) {
    // Returns before the clearing, so with this setting on the cards already held survive a load.
    if (cGlobalSettings::Instance()->m_TestingCharacterData) return;
    f_Public_Remove_AllCards();
    for (const Json& card : node.items())
        f_Public_Set_CardData({f_SavedCardID(card), card["LV"].asInt(), card["RM"].asInt()});
}

}  // namespace duskwend
