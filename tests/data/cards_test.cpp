/*
 * Pins down how cards are named, parsed, collected, put into decks and counted for the upgrade
 * badge. The ID and parsing tests build what they need themselves, while the deck tests work on
 * the card manager of the running services: a deck is selected, filled, and then synced with the
 * owned cards or copied into the playing cards. Collections are compared by the sequence of their
 * names or by their saved text, so both iteration order and save order are fixed here. The last
 * test walks the catalogue that the services loaded instead of a made-up table.
 */
#include "shell/global_settings.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;
using testing::ElementsAre;

// Keeps the set's own iteration order, which the callers compare exactly. An entry whose copies
// have all gone is still listed as long as the entry itself remains.
std::vector<std::string> namesOf(const cCardTotalDataManager& set) {
    std::vector<std::string> names;
    for (const CARD_TOTAL_DATA& card : set.f_Public_GetAllCards()) names.push_back(card.m_CardID._name());
    return names;
}

class Cards : public ServicesTest {
protected:
    cCardManager& cards = data().m_CardManager;
};

TEST(CardId, ShortNamesGoBothWays) {
    // The number in a name counts from 1 but m_CardIDNumber counts from 0, so number 1000 reads
    // "s1001". The letter gives the card type and is accepted in either case.
    EXPECT_EQ(CARD_ID("C004"), C004_CHUN_RIDER);
    EXPECT_EQ(CARD_ID("s001"), SPELL_CARD_ID::S001_STONE_RAIN);
    EXPECT_NE(CARD_ID("s001"), C001_BIG_CROOD);
    EXPECT_EQ(CARD_ID(C018_DADA_OH)._name(), "c018");
    EXPECT_EQ(CARD_ID(1000, CARD_TYPE::SPELL)._name(), "s1001");
    // A missing letter or number, other text, and a number too large for an int must all end as
    // -1, not as some valid card.
    for (const char* name : {"", "c", "card", "c99999999999"}) EXPECT_EQ(CARD_ID(name).m_CardIDNumber, -1) << name;
}

TEST(Catalogue, ReadsTroopValuesOnlyForTroopsAndCountsReleasedCards) {
    cCardManager cards;
    const Json table =
        Json::parse(R"([{"TN":"A","C":3,"R":2,"MS":1.5,"HPCV":4,"HPLVU":[10,20]},{"UL":1000},{"UL":999}])");
    // The same three rows are read once as troops and once as spells. A row's position gives the
    // card's number, so the first row becomes C001 and S001.
    cards.f_Parsing(table, CARD_TYPE::CHAR);
    cards.f_Parsing(table, CARD_TYPE::SPELL);

    const CARD_PROPERTIES_INFO& troop = cards.f_Public_Common_GetCardPropertiesInfo(C001_BIG_CROOD);
    EXPECT_EQ(troop.m_Rarity, RARITY_TYPE::EPIC);
    EXPECT_EQ(troop.m_MoveSpeed, 1.5f);
    // HPLVU has two entries, so only levels 0 and 1 exist. Levels 2 and -1 must give 0 instead of
    // reading outside the array.
    EXPECT_EQ(troop.f_GetCurrentHP(1), 20);
    EXPECT_EQ(troop.f_GetCurrentHP(2), 0);
    EXPECT_EQ(troop.f_GetCurrentHP(-1), 0);
    EXPECT_EQ(cards.f_Public_Common_GetCardPropertiesInfo(SPELL_CARD_ID::S001_STONE_RAIN).m_Cost, 3);
    // The row does hold MS 1.5, but a spell ignores it.
    EXPECT_EQ(cards.f_Public_Common_GetCardPropertiesInfo(SPELL_CARD_ID::S001_STONE_RAIN).m_MoveSpeed, 0);
    // Card 18 is in neither table, and looking it up still has to return an entry that can be
    // asked for its hit points.
    EXPECT_EQ(cards.f_Public_Common_GetCardPropertiesInfo(C018_DADA_OH).f_GetCurrentHP(0), 0);
    // Six rows were parsed and four count. The UL values 1000 and 999 lie on either side of the
    // limit.
    EXPECT_EQ(cards.f_Public_Common_GetTotalCards(), 4);
}

TEST_F(Cards, CopiesComeAndGo) {
    cCardTotalDataManager set;
    set.f_Public_AddCard(C002_MONKEY, 1, 4);
    set.f_Public_AddCard(C001_BIG_CROOD, 1, 0);
    set.f_Public_AddCard(C002_MONKEY, 1, 0);
    // f_Public_AddCard takes copies before level, while CARD_TOTAL_DATA holds level before copies.
    // The second call adds its copy, giving 2, and leaves level 4 alone although it passed 0.
    EXPECT_EQ(set.f_Public_GetCardQuantityData(C002_MONKEY), (CARD_TOTAL_DATA{C002_MONKEY, 4, 2}));
    const auto cost = [&](CARD_ID card) { return cards.f_Public_Common_GetCardPropertiesInfo(card).m_Cost; };
    EXPECT_EQ(set.f_Public_GetTotalCost(), 2 * cost(C002_MONKEY) + cost(C001_BIG_CROOD));

    // The flag tells whether the entry goes together with its last copy. With false, c001 stays at
    // zero copies, so the next removal finds nothing to take and returns false, even though it
    // passes true.
    EXPECT_TRUE(set.f_Public_Remove_CardID_OneCard(C001_BIG_CROOD, false));
    EXPECT_FALSE(set.f_Public_Remove_CardID_OneCard(C001_BIG_CROOD, true));
    EXPECT_TRUE(set.f_Public_Remove_CardID_OneCard(C002_MONKEY, true));
    EXPECT_THAT(namesOf(set), ElementsAre("c002", "c001"));
    // This takes the second of two copies with the flag set, so c002 disappears and only the empty
    // c001 entry is saved.
    EXPECT_TRUE(set.f_Public_Remove_CardID_OneCard(C002_MONKEY, true));
    EXPECT_EQ(set.f_Public_GetSavingString(), R"([{"ID":0,"T":0,"LV":0,"RM":0}])");
}

TEST_F(Cards, ANewCardIsSavedInThePlaceVacatedLast) {
    cCardTotalDataManager set;
    for (const int number : {0, 1, 2}) set.f_Public_AddCard({number, CARD_TYPE::CHAR}, 1, 0);
    // Removing c001 and then c003 frees places 0 and 2. The place freed last is filled first: c004
    // goes to 2, c005 to 0, and c006 is appended at 3. Iteration still follows the order of
    // adding.
    set.f_Public_Remove_CardID_AllCards(C001_BIG_CROOD, true);
    set.f_Public_Remove_CardID_AllCards(C003_GOLEM, true);
    for (const int number : {3, 4, 5}) set.f_Public_AddCard({number, CARD_TYPE::CHAR}, 1, 0);
    EXPECT_THAT(namesOf(set), ElementsAre("c002", "c004", "c005", "c006"));

    cCardTotalDataManager restored;
    restored.f_Public_SetSavedString(Json::parse(set.f_Public_GetSavingString()));
    // Loading adds cards in saved order, so the places become the new iteration order.
    EXPECT_THAT(namesOf(restored), ElementsAre("c005", "c002", "c004", "c006"));

    cGlobalSettings::Instance()->m_TestingCharacterData = true;
    // With the testing switch on, an empty save leaves the four cards held before.
    restored.f_Public_SetSavedString(Json::array());
    EXPECT_EQ(restored.f_Public_GetTotalCardType(), 4);
}

TEST_F(Cards, DecksFollowTheCollectionsLevelsAndLoseWhatItLacks) {
    cards.f_Public_SelectedCards_ChangeDeckIndex(2);
    cards._selectedCharCards().f_Public_AddCard(C006_DODO, 2, 0);
    cards._selectedCharCards().f_Public_AddCard(C018_DADA_OH, 1, 0);
    cards._selectedSpellCards().f_Public_Set_CardDataFromUserCard(SPELL_CARD_ID::S002_METEOR);
    cards._selectedSpellCards().f_Public_Set_CardDataFromUserCard(SPELL_CARD_ID::S007_RAGE);
    cards.m_UserCards.f_Public_Set_CardData({C006_DODO, 3, 9});

    // The sync takes the level from the collection, 3 here, but keeps the deck's own 2 copies
    // instead of the 9 owned. C018 and S007 are not owned and do not appear in the deck
    // afterwards.
    cards.f_Public_Common_SyncSelectedCardDataWithUserCardData();
    EXPECT_EQ(cards.f_Public_SelectedCards_GetSavingString(),
              R"([{"ID":5,"T":0,"LV":3,"RM":2},{"ID":1,"T":1,"LV":0,"RM":1}])");
    // Each deck index has its own cards, so deck 1 is still empty.
    cards.f_Public_SelectedCards_ChangeDeckIndex(1);
    EXPECT_EQ(cards.f_Public_SelectedCards_GetSavingString(), "[]");
}

TEST_F(Cards, TheTutorialsDecksHoldOnlyOwnedCards) {
    const auto deckInPlay = [&] {
        // The playing cards are a separate set and must be rebuilt after each change of deck
        // before they are read.
        cards.f_Public_Common_CreatePlayingCards();
        return namesOf(cards.m_PlayingCards);
    };
    cards.f_Public_SelectedCards_ChangeDeckIndex(1);
    cards.f_Public_Common_CreateTutorialDeck3();
    // Deck 1 was selected, yet making a tutorial deck switches to deck 0.
    EXPECT_EQ(cards._deckIndex(), 0);
    EXPECT_THAT(deckInPlay(), ElementsAre("c001", "c002", "c003", "c004", "s001"));
    cards.f_Public_Common_CreateTutorialDeck1();
    EXPECT_THAT(deckInPlay(), ElementsAre("c001", "c002", "s001"));

    cards.m_UserCards.f_Public_Remove_CardID_AllCards(SPELL_CARD_ID::S001_STONE_RAIN, true);
    cards.f_Public_Common_CreateTutorialDeck2();
    EXPECT_THAT(deckInPlay(), ElementsAre("c001", "c002", "c004"));
}

TEST_F(Cards, TheBadgeCountsShownCardsWithEnoughCopiesAndARowToGoBy) {
    // A card's level picks the row, and the card decides which of the row's numbers applies. C001
    // at level 1 has the 4 copies CC asks for, whereas C003 at level 0 is held to CR and needs 5.
    data().m_CardResourceUpgradeManager.f_Parsing(Json::parse(R"([{"CC":2,"CR":5},{"CC":4,"CR":9}])"));
    cards.m_UserCards.f_Public_Remove_AllCards();
    cards.m_UserCards.f_Public_AddCard(C001_BIG_CROOD, 4, 1);
    // Two rows serve levels 0 and 1 only, so at level 2 even 999 copies do not count.
    cards.m_UserCards.f_Public_AddCard(C002_MONKEY, 999, 2);
    cards.m_UserCards.f_Public_AddCard(C011_MUMMY, 999, 0);
    cards.m_UserCards.f_Public_AddCard(C003_GOLEM, 4, 0);
    EXPECT_EQ(data().m_NotificationManager._countTroopUpgrade(), 1);
    cards.m_UserCards.f_Public_AddCard(C003_GOLEM, 1, 0);
    EXPECT_EQ(data().m_NotificationManager._countTroopUpgrade(), 2);
}

TEST_F(Cards, TheShippedCatalogueIsCompleteForEveryLevel) {
    // Members that particular cards must have beyond the common ones. Cards without an entry are
    // not checked for any.
    const std::map<CARD_ID, std::vector<const char*>> ownKeys = {
        {C004_CHUN_RIDER, {"RAD"}},
        {C007_SHAMAN, {"RAD", "SDT", "SMC", "MML"}},
        {C008_SOUSOU, {"RAD"}},
        {C009_CHAMPION, {"CM"}},
        {C010_CONCA, {"RAD", "DSC", "CCCL"}},
        {C013_CAPTAIN_TURTLE, {"CS"}},
        {C014_KONDRILL, {"GC"}},
        {C015_BULBA, {"RAD", "CR"}},
        {C016_EWE, {"HP"}},
        {C017_POC_POM, {"RAD"}},
        {SPELL_CARD_ID::S001_STONE_RAIN, {"RAD", "DMG"}},
        {SPELL_CARD_ID::S002_METEOR, {"RAD", "DMG"}},
        {SPELL_CARD_ID::S003_HEAL, {"RAD", "HP", "DUR", "DT"}},
        {SPELL_CARD_ID::S004_ROOT, {"RAD", "DUR"}},
        {SPELL_CARD_ID::S005_ILLUSION, {"RAD", "CNT", "DUR", "DT"}},
        {SPELL_CARD_ID::S006_POISON, {"DMG"}},
    };
    std::map<int, int> releasedAtRank;
    ASSERT_EQ(cards.m_CardPropertiesInfoDictionary.size(), 25u);
    for (const auto& [id, card] : cards.m_CardPropertiesInfoDictionary) {
        SCOPED_TRACE(id._name());
        EXPECT_THAT(card.m_PrefabName, testing::StartsWith(id._name()));
        EXPECT_GT(card.m_Cost, 0);
        EXPECT_TRUE(data().m_CardResourceUpgradeManager.f_Public_HasUpgradeData(card.m_MaxLevel));
        if (id._isTroop()) {
            EXPECT_GT(card.f_GetCurrentHP(card.m_MaxLevel), card.f_GetCurrentHP(0));
        }
        for (const auto& [key, value] : card.m_Node._json().members()) {
            // Levels run from 0 to m_MaxLevel inclusive, hence one value more than the highest
            // level. Members that are not arrays hold for every level.
            EXPECT_TRUE(!value.isArray() || value.size() == card.m_MaxLevel + 1) << key;
        }
        if (const auto own = ownKeys.find(id); own != ownKeys.end()) {
            for (const char* key : own->second) EXPECT_FALSE(card.m_Node[key].isNull()) << key;
        }
        // The rank dialog has eight places for each rank.
        EXPECT_LE(++releasedAtRank[card.m_ReleaseLocation], 8);
    }
}

}  // namespace
}  // namespace duskwend
