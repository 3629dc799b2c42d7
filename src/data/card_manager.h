#pragma once

#include <array>
#include <initializer_list>
#include <map>

#include "data/card_properties_info.h"
#include "data/card_total_data_manager.h"

namespace duskwend {

/// The card catalogue, and the player's collection and decks.
class cCardManager {
public:
    static constexpr int k_TotalDecks = 3;

    /// The copy of the current deck that the battle draws on.
    cCardTotalDataManager m_PlayingCards;
    /// In the room of a match: the protector's deck and the attacker's.
    cCardTotalDataManager m_TradePlayingCards;
    cCardTotalDataManager m_ThiefPlayingCards;
    /// Every card the player owns.
    cCardTotalDataManager m_UserCards;
    std::map<CARD_ID, CARD_PROPERTIES_INFO> m_CardPropertiesInfoDictionary;

    void f_Parsing(const Json& table, CARD_TYPE cardType);
    /// All zero for a card that is not in the catalogue.
    const CARD_PROPERTIES_INFO& f_Public_Common_GetCardPropertiesInfo(CARD_ID cardID) const;
    /// The number of released cards.
    int f_Public_Common_GetTotalCards() const;

    int _deckIndex() const { return m_DeckIndex; }
    cCardTotalDataManager& _selectedCharCards() { return m_SelectedCharCardsArray[m_DeckIndex]; }
    cCardTotalDataManager& _selectedSpellCards() { return m_SelectedSpellCardsArray[m_DeckIndex]; }
    /// An index outside 0 to 2 selects the first deck.
    void f_Public_SelectedCards_ChangeDeckIndex(int index);
    cCardTotalDataManager& f_Public_SelectedCards_GetSelectedCards(int index, CARD_TYPE cardType);
    bool f_Public_SelectedCards_CheckExist(CARD_ID cardID) const;
    /// The current deck as one card list, troops first.
    std::string f_Public_SelectedCards_GetSavingString() const;

    void f_Public_Common_CreatePlayingCards();
    void f_Public_Common_ResetPlayingCards() { m_PlayingCards.f_Public_Remove_AllCards(); }
    void f_Public_Common_SyncSelectedCardDataWithUserCardData();

    /// Resets the collection to what is shown until the master server has reported the real one.
    void f_CreateTempLevel0Data();
    void f_Public_Common_CreateTutorialDeck1();
    void f_Public_Common_CreateTutorialDeck2();
    void f_Public_Common_CreateTutorialDeck3();

private:
    void f_Private_FillFirstDeck(CARD_TYPE cardType, std::initializer_list<CARD_ID> cards);

    int m_DeckIndex = 0;
    std::array<cCardTotalDataManager, k_TotalDecks> m_SelectedCharCardsArray;
    std::array<cCardTotalDataManager, k_TotalDecks> m_SelectedSpellCardsArray;
};

}  // namespace duskwend
