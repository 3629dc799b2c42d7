/*
 * Checks how the tutorial's two saved numbers, the step and the count of won battles, become the
 * step where play goes on: after a restored save, after a login that reports the wins, and after a
 * guided battle is won or lost. The tests put the controller on a step with restore or goTo and,
 * where the account matters, shape it with give. Both helpers write into singletons that keep
 * their state between the cases of a test, so they overwrite what the case before left.
 */
#include "support/services_test.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

using enum USER_SLOT_STATE;

/// What decides where the tutorial can carry on.
struct Account {
    USER_SLOT_STATE egg = S1_NO_EGG;
    int bigCroodLevel = 0;
    std::vector<CARD_ID> deck = {};
};

class Progress : public ServicesTest {
protected:
    static cTutorialController& tutorial() { return *cTutorialController::Instance(); }
    static int step() { return f_StepNumber(tutorial()._currentTutorialStep()); }
    // The controller may move the step while it reads this, so the result need not be the step
    // given.
    static void restore(int step, int wins) {
        tutorial().f_Public_SetSavedString(Json::object({{"STEP", step}, {"CRRID", wins}}));
    }

    // Restores step 0 and climbs, which lands exactly on the wanted step whatever the account
    // holds. For an account at level 0, restore(16, 1) ends at 14, but goTo(16, 1) ends at 16.
    static void goTo(int wanted, int wins) {
        restore(0, wins);
        while (step() < wanted) tutorial().f_Public_StepIncrease();
    }

    static void give(const Account& account) {
        cCardManager& cards = data().m_CardManager;
        data().m_UserSlotDataManager.f_Public_GetAllEggs()[0].m_SlotState = account.egg;
        cards.m_UserCards.f_Public_Set_CardData({CHAR_CARD_ID::C001_BIG_CROOD, account.bigCroodLevel, 1});
        // Emptied first, or the deck of an earlier case would still count in this one.
        cards._selectedCharCards().f_Public_Remove_AllCards();
        cards._selectedSpellCards().f_Public_Remove_AllCards();
        for (const CARD_ID card : account.deck)
            (card._isTroop() ? cards._selectedCharCards() : cards._selectedSpellCards()).f_Public_AddCard(card, 1, 0);
    }
};

TEST_F(Progress, IsSavedAsTwoNumbersAndAFinishedTutorialStaysFinished) {
    EXPECT_EQ(tutorial().f_Public_GetSavingString(), R"({"STEP":0,"CRRID":0})");
    goTo(12, 1);
    EXPECT_EQ(tutorial().f_Public_GetSavingString(), R"({"STEP":12,"CRRID":1})");

    // A restored 41 marks the tutorial as done: the step reads as 40, while the saved string keeps
    // 41 and raises the wins from 0 to 7.
    restore(41, 0);
    EXPECT_TRUE(tutorial()._isDoneAll());
    EXPECT_EQ(step(), 40);
    EXPECT_EQ(tutorial().f_Public_GetSavingString(), R"({"STEP":41,"CRRID":7})");
    tutorial().f_Public_FinishedTutorial(false);
    EXPECT_EQ(tutorial().f_Public_GetSavingString(), R"({"STEP":40,"CRRID":7})");

    // Missing keys count as zero, which also clears the finished state.
    tutorial().f_Public_SetSavedString(Json::parse("{}"));
    EXPECT_EQ(tutorial().f_Public_GetSavingString(), R"({"STEP":0,"CRRID":0})");
}

TEST_F(Progress, ASavedStepResumesWhereTheMenuCanCarryOn) {
    const Account waiting{S2_EGG_IS_WAITING_TO_HATCH}, hatching{S3_EGG_IS_HATCHING}, hatched{S4_EGG_IS_WAITING_TO_OPEN};
    const Account upgraded{.bigCroodLevel = 1};
    // Each row is the saved step, the account and the step to resume at. The account decides
    // between rows with the same step: a saved 13 goes back to 12 while an egg is hatching, but on
    // to 14 when there is no egg.
    const std::tuple<int, Account, int> cases[] = {
        {-3, {}, -3},       {7, {}, 1},        {8, {}, 1},   {8, waiting, 10},  {9, {}, 10},  {12, {}, 10},
        {13, hatching, 12}, {13, hatched, 12}, {13, {}, 14}, {15, {}, 14},      {16, {}, 14}, {16, upgraded, 16},
        {17, {}, 16},       {18, {}, 17},      {24, {}, 19}, {25, waiting, 27}, {25, {}, 19}, {29, {}, 27},
        {30, hatching, 29}, {30, {}, 31},      {32, {}, 31}, {35, {}, 33},      {36, {}, 33}, {36, waiting, 37},
        {38, {}, 37},       {39, {}, 39},      {40, {}, 40},
    };
    for (const auto& [saved, account, resumed] : cases) {
        give(account);
        restore(saved, 1);
        EXPECT_EQ(step(), resumed) << "saved at " << saved;
    }
}

TEST_F(Progress, TheLoginKeepsAStepThatFitsTheAccountAndMendsOneThatDoesNot) {
    const Account waiting{S2_EGG_IS_WAITING_TO_HATCH}, hatching{S3_EGG_IS_HATCHING}, upgraded{.bigCroodLevel = 1};
    const Account withRider{.bigCroodLevel = 1, .deck = {CHAR_CARD_ID::C004_CHUN_RIDER}};
    struct Case {
        const char* what;
        int local, wins;
        Account account;
        int step;
    };
    // Each row gives the local step, the wins that the login reports, the account and the step
    // expected. With 2 wins, a local 19 and an egg waiting, the save has missed a win, so the step
    // becomes 25. Counts outside 0 to 7 lead to 41.
    const Case cases[] = {
        {"in step", 1, 0, {}, 1},
        {"in step", 10, 1, waiting, 10},
        {"in step", 19, 1, upgraded, 19},
        {"in step", 33, 2, upgraded, 33},
        {"the save is lost", 0, 1, waiting, 8},
        {"the save is lost", 0, 2, waiting, 25},
        {"the save is lost", 0, 2, upgraded, 31},
        {"the win was not saved", 19, 2, waiting, 25},
        {"the start of hatching was not saved", 10, 1, hatching, 12},
        {"the hatching never began", 14, 1, waiting, 8},
        {"the opening was not saved", 12, 1, {}, 14},
        {"the upgrade was not saved", 14, 1, upgraded, 16},
        {"the card is in the deck already", 16, 1, withRider, 17},
        {"the account is new", 27, 0, {}, 0},
        {"free battles", 1, 3, {}, 39},
        {"free battles", 1, 6, {}, 39},
        {"all won", 1, 7, {}, 40},
        {"nonsense", 1, 8, {}, 41},
        {"nonsense", 1, -1, {}, 41},
    };
    for (const Case& c : cases) {
        tutorial().f_Public_TakeEgg();
        give(c.account);
        // The local wins start at 0, so a higher count checked below can only come from the
        // login's call.
        goTo(c.local, 0);
        tutorial().f_Public_NotFinishedTutorialAtCampaignLevel(c.wins);
        EXPECT_EQ(step(), c.step) << c.what << ", at " << c.local;
        EXPECT_EQ(tutorial()._currentReplayDone(), std::clamp(c.wins, 0, 7)) << c.what;
        // Holds even at step 41, unlike after a restored 41: the login moves the step without
        // marking the tutorial as done.
        EXPECT_FALSE(tutorial()._isDoneAll());
    }
}

// The steps 8, 25 and 36 go back to 1, 19 and 33, while 39 stays. The wins are the same afterwards
// in each case.
TEST_F(Progress, OnlyALostGuidedBattlePutsTheStepBack) {
    for (const auto& [wins, lostAt, back] : {std::tuple(0, 8, 1), {1, 25, 19}, {2, 36, 33}, {3, 39, 39}}) {
        goTo(lostAt, wins);
        tutorial().f_Public_LoseTutorial();
        EXPECT_EQ(step(), back);
        EXPECT_EQ(tutorial()._currentReplayDone(), wins);
    }
}

TEST_F(Progress, AGuidedBattleChoosesTheSideAndABattleAfterTheSeventhRepeatsIt) {
    // Set to the other side first, so that ATTACKER below has to come from f_Public_SetTutorial.
    data().set_jobType(JOB_TYPE::PROTECTOR);
    goTo(2, 0);
    tutorial().f_Public_SetTutorial();
    EXPECT_EQ(data()._jobType(), JOB_TYPE::ATTACKER);

    goTo(39, 6);
    tutorial().f_Public_SetTutorial();
    ASSERT_EQ(data().m_BotData.m_WinnerJobType, JOB_TYPE::PROTECTOR);
    EXPECT_EQ(data()._jobType(), JOB_TYPE::ATTACKER);

    // Takes the seventh battle's record and leaves the bot's data empty, so the last comparison
    // holds only if f_Public_SetTutorial fills it in again. The two wins take the count from 6 to
    // 7 and no further.
    const std::string seventh = std::exchange(data().m_BotData, {}).m_StringData;
    tutorial().f_Public_WinTutorial();
    tutorial().f_Public_WinTutorial();
    tutorial().f_Public_SetTutorial();
    EXPECT_EQ(tutorial()._currentReplayDone(), 7);
    EXPECT_EQ(data().m_BotData.m_StringData, seventh);
}

}  // namespace
}  // namespace duskwend
