/*
 * Checks the rules of account data: tables that turn points and levels into ranks, prices and
 * costs, the record of rank rewards, the report of rank points and the timing of the rating
 * prompt. The table tests feed short JSON texts to a manager of their own, so they do not depend
 * on the game's real data. The last two work on the shared account and services, where the order
 * of calls matters, because each step builds on the state left by the one before.
 */
#include "platform/core/settings.h"
#include "platform/services/games_service.h"
#include "support/services_test.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using Account = ServicesTest;

TEST(Tables, RanksAndEggPricesChangeAtTheirThresholds) {
    cRankDataManager ranks;
    cBuyEggsManager prices;
    // Before any table is parsed, both lookups must fall back to 0 instead of reading from an
    // empty list.
    EXPECT_EQ(ranks.f_Public_CheckRank(500), 0);
    EXPECT_EQ(prices.f_Public_GetBuyEggsData(500).m_Gem1, 0);

    ranks.f_Public_Parsing(Json::parse("[0,400,1000]"));
    prices.f_Public_Parsing(Json::parse(R"([{"RANK":400,"G1":10},{"RANK":1000,"G1":20},{"RANK":2000,"G1":30}])"));
    // A rank is the number of thresholds reached, so 399 gives 1 and 400 gives 2. A price comes
    // from the first row whose RANK lies above the points, which is why 400 already costs 20, and
    // from 2000 on the last row stays in force.
    for (const auto [points, rank, gems] : std::vector<std::array<int, 3>>{
             {-1, 0, 10}, {399, 1, 10}, {400, 2, 20}, {999, 2, 20}, {1000, 3, 30}, {2000, 3, 30}}) {
        EXPECT_EQ(ranks.f_Public_CheckRank(points), rank) << points;
        EXPECT_EQ(prices.f_Public_GetBuyEggsData(points).m_Gem1, gems) << points;
    }
}

TEST(Tables, LevelsPastTheEndUseTheLastRow) {
    cUserAccountManager account;
    account.f_Public_Parsing(Json::parse(R"([{"EXP":20,"THP":100},{"EXP":0,"THP":200}])"));
    account.f_Public_SetLevelAndEXPFromServer(0, 5);
    EXPECT_EQ(account._sliderValue(), 0.25f);
    account.f_Public_SetLevelAndEXPFromServer(99, 0);
    // The last row asks for 0 experience, so there is nothing to divide by and the slider simply
    // stands full. At level 0 it was 5 / 20 = 0.25.
    EXPECT_EQ(account._sliderValue(), 1);
    EXPECT_EQ(account._currentTraderHP(), 200);
    // A level below zero is held at the first row, as one past the end is held at the last.
    EXPECT_EQ(account.f_Public_GetTraderHP(-1), 100);

    cCardResourceUpgradeManager costs;
    costs.f_Parsing(Json::parse(R"([{"GL":1},{"GC":1,"GR":2,"GE":3,"GL":4,"CL":5}])"));
    EXPECT_EQ(costs.f_Public_GetUpgradeData(99, RARITY_TYPE::LEGENDARY).m_Gold, 4);
    EXPECT_EQ(costs.f_Public_GetUpgradeData(99, RARITY_TYPE::LEGENDARY).m_Card, 5);
}

TEST(Tables, AchievementStagesAreGroupedFromEachLevelZero) {
    cAchievementManager achievements;
    achievements.f_Public_Parsing(
        Json::parse(R"([{"level":0},{"level":1},{"level":2},{"level":0},{"level":1,"num":7}])"));
    // The second level 0 opens a new group, so five rows become groups of three and two.
    ASSERT_EQ(achievements.m_AchievementList.size(), 2u);
    EXPECT_EQ(achievements.m_AchievementList[0].m_LevelList.size(), 3u);
    EXPECT_EQ(achievements.m_AchievementList[1].m_LevelList.at(1).m_TotalCouting, 7);
}

TEST(RankRewards, OnlyRanksOneToSixHaveOne) {
    cRankRewardDataManager rewards;
    for (const int rank : {-1, 2, 99}) rewards.f_Public_AlreadyGetReward(rank);
    for (int rank = -1; rank <= 8; ++rank) {
        // Ranks without a reward count as already taken, so nothing is offered for them. Of the
        // three marks made above only the one for 2 has an effect, while -1 and 99 must do no
        // harm.
        EXPECT_EQ(rewards.f_Public_IsAlreadyGetReward(rank), rank < 1 || rank == 2 || rank > 6) << rank;
    }
    // The saved list is shorter than the full eight entries. It sets the first two, and the third
    // keeps the mark made earlier for rank 2.
    rewards.f_Public_SetSavedString(Json::parse("[1,1]"));
    EXPECT_EQ(rewards.f_Public_GetSavingString(), "[1,1,1,0,0,0,0,0]");
}

TEST_F(Account, RankPointsRaiseTheHighestAndAreReportedOnceLinked) {
    // Stands in for the online service and writes down each report. It never calls the completion,
    // so the account must not wait for an answer.
    struct Leaderboard : platform::GamesService {
        void reportScore(std::string_view id, int score, const Completion&) override {
            reports.push_back(fmt::format("{} {}", id, score));
        }
        std::vector<std::string> reports;
    };
    const Leaderboard& leaderboard = game.provide<platform::GamesService>(std::make_shared<Leaderboard>());
    game.service<platform::Settings>().set("leaderboard_id", "trophies");

    data().set_totalRankPoints(140);
    data().set_isLinkedGoogle(true);
    // The 140 came before the account was linked, so it is not sent. The 90 is sent although it is
    // lower, because the current points are reported and not the highest.
    data().set_totalRankPoints(90);
    EXPECT_EQ(data().m_UserAccountManager.m_HighestRank, 140);
    EXPECT_THAT(leaderboard.reports, testing::ElementsAre("trophies 90"));
}

TEST_F(Account, TheRatingPromptComesThreeTimesTenWinsApart) {
    cRatingManager& rating = data().m_RatingManager;
    cDialogController& dialogs = *cDialogController::Instance();
    // Reading the answer also closes the dialogs, so a prompt from one round cannot be taken for
    // one in the next.
    const auto wasAsked = [&] {
        const bool isOpen = dialogs.f_Public_CheckExistDialogType(DIALOG_TYPE::RATING);
        dialogs.f_Public_RemoveAllDialog();
        return isOpen;
    };
    // Wins beyond ten are not carried over: the 26 bring one prompt, after which zero and then
    // nine more wins bring none, and only the tenth does.
    for (const auto& [wins, isAsked] :
         std::vector<std::pair<int, bool>>{{9, false}, {26, true}, {0, false}, {9, false}, {1, true}}) {
        for (int win = 0; win < wins; ++win) rating.f_Public_AddWin();
        rating.f_Public_CheckAndShowRating();
        EXPECT_EQ(wasAsked(), isAsked) << rating.f_Public_GetSavingString();
    }

    // After an egg, only for a prized troop.
    for (const auto& [card, isAsked] : std::vector<std::pair<CARD_ID, bool>>{
             {SPELL_CARD_ID::S007_RAGE, false}, {CHAR_CARD_ID::C007_SHAMAN, true}, {CHAR_CARD_ID::C015_BULBA, false}}) {
        // Each round has wins enough, so the card decides. The spell brings no prompt, and the
        // shaman brings the third and last.
        for (int win = 0; win < 10; ++win) rating.f_Public_AddWin();
        rating.f_Public_OpenCard(card);
        rating.f_Public_CheckAndShowRating_EpicCard();
        EXPECT_EQ(wasAsked(), isAsked) << card._name();
    }
}

}  // namespace
}  // namespace duskwend
