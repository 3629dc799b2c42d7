#include "master/master_fixture.h"

namespace master {
namespace {

class BotBattles : public MasterTest {
protected:
    /// The claim that the client sends when the battle against that bot ends.
    static Form claimOf(const Json& bot, const Player& player, bool won, int count) {
        Form claim = countsFor({player.alias}, count);
        claim.set("botkey", bot["botkey"].asString());
        claim.set("wflag", won ? "1" : "2");
        return claim;
    }
    Json handOutBot(Player& player, Side side) {
        return ask(player, "/auth/battle/reqbot", {{"bottype", std::string(nameOf(side))}});
    }
    Json achievementCounts(Player& player) {
        const Json list = ask(player, "/reward/achievement/list");
        Json counts = Json::array();
        for (const Json& row : list["data"].items()) counts.push(row[1]);
        return counts;
    }
};

TEST_F(BotBattles, AreNotPaidWhenClaimedTheMomentTheirBotsAreHandedOut) {
    Player player = newPlayer();
    const Json before = stateOf(player);
    for (int battle = 0; battle < 10; ++battle) {
        const Json bot = handOutBot(player, Side::Thief);
        EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(bot, player, true, 1000))), 201);
    }
    EXPECT_EQ(stateOf(player), before);
    EXPECT_EQ(achievementCounts(player), Json::array({0, 0, 0, 0, 0}));
}

TEST_F(BotBattles, ArePaidFromTheShortestBattleThatTheirMapAndSidesAllow) {
    const BattleLimits& limits = tables.battles;
    for (int map = 1; map <= 3; ++map) {
        // The roads are about 85 units long, and the trader walks 0.635 units a second.
        EXPECT_THAT(limits.shortestClaim(map, false), testing::AllOf(testing::Ge(120), testing::Le(133)));
    }
    // No attacker is in reach with all that it takes to fell the trader in less than a few seconds, and one with
    // stronger troops may do it sooner.
    const Time fallToAnyone = limits.shortestClaim(1, true);
    EXPECT_THAT(fallToAnyone, testing::AllOf(testing::Ge(2), testing::Le(10)));
    for (int level = 1; level <= 9; ++level)
        EXPECT_LE(limits.shortestClaim(1, true, level), limits.shortestClaim(1, true, level - 1));
    EXPECT_EQ(limits.shortestClaim(1, true, 9), fallToAnyone);
    EXPECT_THAT(limits.shortestClaim(1, true, 0), testing::AllOf(testing::Gt(fallToAnyone), testing::Le(19)));

    Player player = newPlayer();
    const auto expectPaidFrom = [&](Side side, bool won, Time shortest) {
        SCOPED_TRACE(testing::Message() << nameOf(side) << (won ? " won" : " lost") << " in " << shortest << " s");
        const Json bot = handOutBot(player, side);
        EXPECT_EQ(bot["map"].asInt(), 1);
        now += shortest - 1;
        EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(bot, player, won, 0))), 201);
        now += 1;
        const Json paid = ask(player, "/reward/bot/chest/req", claimOf(bot, player, won, 0));
        EXPECT_EQ(codeOf(paid), 200);
        EXPECT_EQ(paid["win_type"].asString(), won ? "win" : "lose");
    };
    // The bot's cards are not known, but a player's are: this one has troops of the first level.
    expectPaidFrom(Side::Trade, true, limits.shortestClaim(1, false));
    expectPaidFrom(Side::Trade, false, fallToAnyone);
    expectPaidFrom(Side::Thief, true, limits.shortestClaim(1, true, 0));
    expectPaidFrom(Side::Thief, false, limits.shortestClaim(1, false));
    edit(player, [](Account& account) { account.cards[{CardKind::Troop, 13}].level = 4; });
    expectPaidFrom(Side::Thief, true, limits.shortestClaim(1, true, 4));
}

TEST_F(BotBattles, AreJudgedToAFractionOfASecond) {
    // A protector's loss has the shortest bound of all, a few seconds. The key comes just before a second turns, so a
    // clock of whole seconds would take its claims for nearly a second older than they are.
    const Time shortest = tables.battles.shortestClaim(1, true);
    Player player = newPlayer();
    now += 0.99;
    const Instant handedOut = now;
    const Json bot = handOutBot(player, Side::Trade);
    for (const auto& [age, code] :
         {std::pair(shortest - 0.94, 201), std::pair(shortest - 0.01, 201), std::pair(shortest + 0.01, 200)}) {
        now = handedOut + age;
        EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(bot, player, false, 0))), code) << age << " s";
    }
}

TEST_F(BotBattles, OneAtATime) {
    Player player = newPlayer();
    const Json first = handOutBot(player, Side::Trade);
    const Json second = handOutBot(player, Side::Thief);
    now += kLongestBattle;
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(first, player, true, 0))), 201);
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(second, player, true, 0))), 200);
}

TEST_F(BotBattles, CountWhatTheirLengthAndSideCanMake) {
    Player player = newPlayer();
    // An honest win as the attacker, with one of each thing.
    Json bot = handOutBot(player, Side::Thief);
    now += 60;
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(bot, player, true, 1))), 200);
    EXPECT_EQ(achievementCounts(player), Json::array({1, 0, 1, 1, 1}));

    // A thousand of each in the shortest loss that a protector can have: the trader's wins are not the protector's, and
    // no spell is off its cool-down yet.
    bot = handOutBot(player, Side::Trade);
    now += tables.battles.shortestClaim(1, true);
    EXPECT_EQ(codeOf(ask(player, "/reward/bot/chest/req", claimOf(bot, player, false, 1000))), 200);
    const Json counts = achievementCounts(player);
    EXPECT_EQ(counts[0].asInt(), 1);
    EXPECT_EQ(counts[1].asInt(), 0);
    EXPECT_EQ(counts[4].asInt(), 1);
    // The energy of a few seconds, and no troop costs less than one.
    const int energy = 15 + static_cast<int>(tables.battles.shortestClaim(1, true)) + 1;
    for (const int achievement : {2, 3})
        EXPECT_THAT(counts[achievement].asInt(), testing::AllOf(testing::Gt(1), testing::Le(1 + energy)));
}

}  // namespace
}  // namespace master
