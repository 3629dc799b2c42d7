#pragma once

#include <string>
#include <vector>

#include "data/card_table.h"
#include "shell/prelude.h"

namespace duskwend {

/// A set of cards with their levels and copies: the collection, a deck, or the deck in play.
class cCardTotalDataManager {
public:
    /// A card that is already there gains the copies and keeps its level.
    void f_Public_AddCard(CARD_ID cardID, int total, int level);
    void f_Public_Set_CardData(const CARD_TOTAL_DATA& cardData);
    /// Copies the card from the player's collection; does nothing when it is not owned.
    void f_Public_Set_CardDataFromUserCard(CARD_ID cardID);

    /// All zero when the card is absent.
    CARD_TOTAL_DATA f_Public_GetCardQuantityData(CARD_ID cardID) const;
    bool f_Public_ExistCardID(CARD_ID cardID) const { return m_CardDataTotalDict.f_Find(cardID) != nullptr; }
    /// In the order in which the cards were added.
    std::vector<CARD_TOTAL_DATA> f_Public_GetAllCards() const;
    const cCardTable& f_Public_GetAllCards_Dictionary() const { return m_CardDataTotalDict; }
    int f_Public_GetTotalCost() const;
    int f_Public_GetTotalCardType() const { return static_cast<int>(m_CardIDList.size()); }

    void f_Public_Remove_AllCards();
    bool f_Public_Remove_CardID_AllCards(CARD_ID cardID, bool isRemoveCardTypeWhenZeroCard);
    bool f_Public_Remove_CardID_OneCard(CARD_ID cardID, bool isRemoveCardTypeWhenZeroCard);

    /// Takes over the levels of `userCards` (and its copies, unless excepted) and drops the cards that it lacks.
    void f_Public_ResetData(const cCardTotalDataManager& userCards, bool isExceptQuantity);

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    std::vector<CARD_ID> m_CardIDList;
    cCardTable m_CardDataTotalDict;
};

}  // namespace duskwend
