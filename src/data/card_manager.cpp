/*
 * Fills the catalogue from the tables and manages the collection, the three decks and the copy
 * used in battle. Each deck is a pair of lists, troops and spells, sharing one index, and the
 * current index decides which pair the selection, saving and battle methods use. Decks hold their
 * own card data, so they must be synchronised after the collection changes, and the playing cards
 * must be created again after the deck does.
 */
#include "data/card_manager.h"

#include <algorithm>

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;

/// A card with this unlock location or a higher one is not released.
constexpr int k_UnreleasedLocation = 1000;

}  // namespace

void cCardManager::f_Parsing(const Json& table, CARD_TYPE cardType) {
    int number = 0;
    for (const Json& node : table.items()) {
        // The row's position becomes the card number, so table rows must stay in enumerator order.
        const CARD_ID cardID(number++, cardType);
        m_CardPropertiesInfoDictionary[cardID] = CARD_PROPERTIES_INFO::f_FromTable(cardID, node);
    }
}

const CARD_PROPERTIES_INFO& cCardManager::f_Public_Common_GetCardPropertiesInfo(CARD_ID cardID) const {
    // Static, so that the returned reference stays valid after the call.
    static const CARD_PROPERTIES_INFO k_Unknown;
    const auto found = m_CardPropertiesInfoDictionary.find(cardID);
    return found == m_CardPropertiesInfoDictionary.end() ? k_Unknown : found->second;
}

int cCardManager::f_Public_Common_GetTotalCards() const {
    // Counts troops and spells together; location 999 is included and 1000 is not.
    return static_cast<int>(std::ranges::count_if(m_CardPropertiesInfoDictionary, [](const auto& entry) {
        return entry.second.m_UnlockLocation < k_UnreleasedLocation;
    }));
}

void cCardManager::f_Public_SelectedCards_ChangeDeckIndex(int index) {
    // With three decks, 2 is kept, while 3 and -1 both become 0.
    m_DeckIndex = index >= 0 && index < k_TotalDecks ? index : 0;
}

cCardTotalDataManager& cCardManager::f_Public_SelectedCards_GetSelectedCards(int index, CARD_TYPE cardType) {
    // Unlike the current-deck accessors, this takes any index, and `at` throws for one outside the
    // decks.
    return (cardType == CARD_TYPE::CHAR ? m_SelectedCharCardsArray : m_SelectedSpellCardsArray).at(index);
}

bool cCardManager::f_Public_SelectedCards_CheckExist(CARD_ID cardID) const {
    return m_SelectedCharCardsArray[m_DeckIndex].f_Public_ExistCardID(cardID) ||
           m_SelectedSpellCardsArray[m_DeckIndex].f_Public_ExistCardID(cardID);
}

std::string cCardManager::f_Public_SelectedCards_GetSavingString() const {
    cCardTotalDataManager both;
    for (const auto* decks : {&m_SelectedCharCardsArray, &m_SelectedSpellCardsArray}) {
        for (const CARD_TOTAL_DATA& card : (*decks)[m_DeckIndex].f_Public_GetAllCards_Dictionary()) {
            both.f_Public_Set_CardData(card);
        }
    }
    return both.f_Public_GetSavingString();
}

void cCardManager::f_Public_Common_CreatePlayingCards() {
    // Cleared first, or cards of the deck played before would remain.
    m_PlayingCards.f_Public_Remove_AllCards();
    for (const auto* deck : {&_selectedCharCards(), &_selectedSpellCards()}) {
        for (const CARD_TOTAL_DATA& card : deck->f_Public_GetAllCards()) m_PlayingCards.f_Public_Set_CardData(card);
    }
}

void cCardManager::f_Public_Common_SyncSelectedCardDataWithUserCardData() {
    // Covers all the decks, not just the current one.
    for (cCardTotalDataManager& deck : m_SelectedCharCardsArray) deck.f_Public_ResetData(m_UserCards, true);
    for (cCardTotalDataManager& deck : m_SelectedSpellCardsArray) deck.f_Public_ResetData(m_UserCards, true);
}

void cCardManager::f_CreateTempLevel0Data() {
    m_UserCards.f_Public_Remove_AllCards();
    // Each entry is the last card to grant, inclusive: C016_EWE is number 15, giving 16 troops,
    // and S004_ROOT is number 3, giving four spells.
    for (const CARD_ID last : {CARD_ID(C016_EWE), CARD_ID(SPELL_CARD_ID::S004_ROOT)}) {
        for (int number = 0; number <= last.m_CardIDNumber; ++number) {
            m_UserCards.f_Public_AddCard({number, last.m_CardType}, 1, 0);
        }
    }
}

// Replaces the troops only; any spells in the first deck stay.
void cCardManager::f_Public_Common_CreateTutorialDeck1() {
    f_Private_FillFirstDeck(CARD_TYPE::CHAR, {C001_BIG_CROOD, C002_MONKEY});
}

void cCardManager::f_Public_Common_CreateTutorialDeck2() {
    f_Private_FillFirstDeck(CARD_TYPE::CHAR, {C001_BIG_CROOD, C002_MONKEY, C004_CHUN_RIDER});
    f_Private_FillFirstDeck(CARD_TYPE::SPELL, {SPELL_CARD_ID::S001_STONE_RAIN});
}

void cCardManager::f_Public_Common_CreateTutorialDeck3() {
    f_Private_FillFirstDeck(CARD_TYPE::CHAR, {C001_BIG_CROOD, C002_MONKEY, C003_GOLEM, C004_CHUN_RIDER});
    f_Private_FillFirstDeck(CARD_TYPE::SPELL, {SPELL_CARD_ID::S001_STONE_RAIN});
}

void cCardManager::f_Private_FillFirstDeck(CARD_TYPE cardType, std::initializer_list<CARD_ID> cards) {
    // Filling also makes the first deck the current one.
    m_DeckIndex = 0;
    cCardTotalDataManager& deck = f_Public_SelectedCards_GetSelectedCards(m_DeckIndex, cardType);
    deck.f_Public_Remove_AllCards();
    // Card data comes from the collection, so that has to be filled before a tutorial deck is
    // made.
    for (const CARD_ID cardID : cards) deck.f_Public_Set_CardDataFromUserCard(cardID);
}

}  // namespace duskwend
