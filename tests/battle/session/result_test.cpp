/*
 * Follows a battle from the trader's death or arrival to the end panel and the saved statistics.
 * Against a bot, the outcome is requested from the master server, whose answer the tests supply;
 * after a death the panel also waits until the fall is over and the clock stands still. The
 * player's data outlives a restart of the battle, so tests that play several matches can check
 * running totals. An event list takes the place of the analytics service and collects the names of
 * the events.
 */
#include "battle/units/character_types.h"
#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_battle.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using testing::Contains;

constexpr std::string_view kRewardPath = "/reward/bot/chest/req";

struct EventList : platform::Analytics {
    void logEvent(std::string_view name, const Parameters&) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

class Result : public BattleTest {
protected:
    static BattleSetup againstBot(JOB_TYPE side) {
        // The record holds no commands, so the bot drops nothing that could disturb the outcome.
        return {.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT, .side = side, .record = f_Record_Compose({0, 0}, {})};
    }
    void killTrader() {
        // The token is set before the blow, because the death is what leads to the request for the
        // reward.
        cNetworkMasterServerRequestConnector::Instance()->f_SetAccessToken("logged-in");
        battle.trader().f_Common_TakeDamage({1'000'000, {}});
    }
    bool waitForFall() {
        // The clock is slowed when the trader dies and stopped when the fall is over, so a scale
        // of 0 marks its end.
        return battle.runUntil([&] { return battle.clock().scale() == 0; });
    }
    void answer(const std::string& text) {
        battle.http.answer(kRewardPath, text);
        // Gives the battle time to take in the answer before the test looks at the result.
        battle.run(0.1);
    }
    int panels() {
        // Wins and losses share this prefix, so a second panel of either kind would be counted.
        return static_cast<int>(std::ranges::count_if(battle.scene().root().children(), [](const NodeRef& node) {
            return node->name().starts_with("dialog_endgame");
        }));
    }
    std::string text(const char* path) { return battle.find(path)->get<platform::ui::Text>()->text(); }
    cDataManager& data() { return *cDataManager::Instance(); }

    EventList& events = battle.provide<platform::Analytics>(std::make_shared<EventList>());
    const std::string won =
        R"({"code":200,"win_type":"win","trophy_score":110,"rank_point":30,"chtid":8,"chtkey":"k","slot":1,"duration":5})";
    const std::string lost = R"({"code":200,"win_type":"lose","trophy_score":40,"rank_point":-12})";
};

TEST_F(Result, AnAttackersWinWaitsForBothTheRewardAndTheFall) {
    // The answer and the end of the fall can come in either order. The first of them alone must
    // not open the panel.
    for (const bool rewardComesFirst : {true, false}) {
        battle.start(againstBot(ATTACKER));
        killTrader();
        if (rewardComesFirst) answer(won);
        if (!rewardComesFirst) waitForFall();
        battle.run(0.2);
        EXPECT_EQ(panels(), 0);

        if (rewardComesFirst) waitForFall();
        if (!rewardComesFirst) answer(won);
        // A second result, naming the other side as the winner, comes too late: the panel stays
        // single and still shows the win.
        battle.screen().f_Public_WinLose_ServerRequestWinLose(PROTECTOR, -1, 0, 0);
        EXPECT_EQ(panels(), 1);
        EXPECT_EQ(text("dummy_endgame_win/dummy_title/title/txt_value"), "+30");
        EXPECT_EQ(text("rewards/dummy_egg/txt_name"), "Green Egg");
    }
    EXPECT_EQ(data().m_UserAccountManager.m_AttackWins, 2);
    // The new total of 110 less the 30 gained gives the 80 from before the match.
    EXPECT_TRUE(data()._isRankUp()) << "80 to 110 crosses 100";
    EXPECT_EQ(data().m_ReplayData.m_WinnerJobType, ATTACKER);
    EXPECT_THAT(events.names, testing::IsSupersetOf({"PLAY_JOB_TYPE_THIEF", "PLAY_WITH_BOT", "WIN_JOB_TYPE_THIEF"}));
}

TEST_F(Result, ADisallowedArrivalIsLostWithoutWaitingForAFall) {
    battle.start(againstBot(PROTECTOR));
    cNetworkMasterServerRequestConnector::Instance()->f_SetAccessToken("logged-in");
    // Fast enough to bring the trader to the end of its path long before the time limit.
    battle.trader().m_MoveSpeed = 200;
    ASSERT_TRUE(battle.runUntil([&] { return battle.trader()._hasArrived(); }));
    battle.run(0.1);
    // The trader has arrived, which would be the protector's win, but the server's verdict
    // decides. Nothing falls here, so the panel must open without waiting for the clock to stop.
    answer(lost);
    EXPECT_TRUE(battle.find("dialog_endgame_lose"));
}

TEST_F(Result, AWinWithoutAnEggSaysWhy) {
    // Negative chest numbers are reasons, not slots: -1 shows that the slots are full, -2 that the
    // egg is taken.
    for (const auto& [chestID, notice] : {std::pair{-1, "dummy_full"}, {-2, "dummy_taken"}}) {
        battle.start(againstBot(PROTECTOR));
        data().set_totalRankPoints(150);
        battle.screen().f_Public_WinLose_ServerRequestWinLose(PROTECTOR, chestID, 30, 0);
        for (const NodeRef& shown : battle.find("rewards")->children())
            EXPECT_EQ(shown->isActive(), shown->name() == notice);
        // A gain of 30 that ends at 150 started from 120, already above the threshold of 100.
        EXPECT_FALSE(data()._isRankUp());
    }
}

TEST_F(Result, LossesCountAndTheFifthMatchIsReportedOnce) {
    for (int match = 1; match <= 6; ++match) {
        battle.start(againstBot(PROTECTOR));
        killTrader();
        answer(lost);
        ASSERT_TRUE(waitForFall());
        // The comparison gives 0 for matches one to four and 1 from the fifth on, so the sixth
        // must not log the event again.
        EXPECT_EQ(std::ranges::count(events.names, "PASS_FIRST_5_MATCHES"), match >= 5);
    }
    EXPECT_EQ(text("dummy_endgame_lose/dummy_title/title/txt_value"), "-12");
    EXPECT_EQ(data().m_UserAccountManager.m_ProtectLose, 6);
    EXPECT_EQ(data().m_UserAccountManager.m_CardDic.at(0).m_Total_Lose, 6);
    EXPECT_THAT(events.names, Contains("LOSE_JOB_TYPE_TRADE"));
}

TEST_F(Result, TheOpponentIsShownWithTheirOwnRank) {
    // At the very threshold a bot, who is within a point of the player, is sometimes a rank lower.
    bool hasMetLowerRank = false;
    // Loaded afresh because the bot's points are drawn for each match. Twelve tries give 99 a fair
    // chance to come up.
    for (int match = 0; match < 12; ++match) {
        battle.load(againstBot(PROTECTOR));
        data().set_totalRankPoints(100);
        battle.run(0.2);
        const int points = std::stoi(text("info/value_rank"));
        EXPECT_NEAR(points, 100, 1);
        EXPECT_THAT(text("info/txt_player_name"), testing::MatchesRegex("Guest-[a-z]{3}"));
        const auto icon = [&](const char* path) { return battle.find(path)->get<platform::ui::Image>()->sprite(); };
        // With 100 points or more the opponent has the player's rank and so the same picture; with
        // 99 the pictures must differ.
        EXPECT_EQ(icon("info/avatar") == icon("title_player/avatar"), points >= 100);
        hasMetLowerRank |= points < 100;
    }
    // Makes sure that the lower rank was really met, since the check above would also pass if the
    // points never fell below 100.
    EXPECT_TRUE(hasMetLowerRank);
}

TEST_F(Result, OnlyThePlayersOwnDisconnectEndsARunningBattle) {
    const auto topDialog = [] { return cDialogController::Instance()->f_Public_GetLastDialogType(); };
    battle.start(againstBot(PROTECTOR));
    // The argument tells whether the player's own connection was lost. If the opponent goes, the
    // running battle continues at normal speed.
    battle.screen().f_Public_Disconnected(false);
    EXPECT_TRUE(battle.screen()._isReady());
    EXPECT_EQ(battle.clock().scale(), 1);
    battle.screen().f_Public_Disconnected(true);
    EXPECT_EQ(topDialog(), DIALOG_TYPE::AP_DISCONNECT_WHEN_PLAYING_ME);
    EXPECT_EQ(battle.clock().scale(), 0);

    // Loaded but not started: before play has begun, losing the opponent does bring up a dialog.
    battle.load(againstBot(PROTECTOR));
    battle.run(1);
    battle.screen().f_Public_Disconnected(false);
    EXPECT_EQ(topDialog(), DIALOG_TYPE::AP_DISCONNECT_WHEN_PLAYING_OPPONENT);
}

}  // namespace
}  // namespace duskwend
