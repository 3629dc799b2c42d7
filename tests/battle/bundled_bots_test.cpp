// The bots that the build packs from assets/records, played back in real battles.

#include "platform/assets/assets.h"
#include "support/scripted_battle.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using BundledBotsTest = BattleTest;

// Unpacks each bot's record and compares it with the source under records/ at the same path, so a
// record cut short or packed for another map shows up here.
TEST_F(BundledBotsTest, EveryMapHasSeveralForEachSideAndEachHoldsItsWholeSource) {
    std::map<std::pair<int, std::string>, int> counts;
    for (const std::string& path : battle.assets().list("bots")) {
        const Json bot = battle.assets().readJson(path);
        cRecordReader reader(bot["record"].asString());
        int commands = 0;
        while (reader.f_Public_Next()) ++commands;
        EXPECT_EQ(commands, battle.assets().readJson("records/" + path)["commands"].size()) << path;
        EXPECT_EQ(reader._infoHeader().m_MapIndex, bot["map"].asInt()) << path;
        EXPECT_EQ(reader._infoHeader().m_CargoLevel, bot["level"].asInt()) << path;
        // A pair starts at zero when it is first met, so only pairs that have a bot are in the
        // map.
        ++counts[{bot["map"].asInt(), bot["side"].asString()}];
    }
    // Six pairs of map and side, with three bots or more in each. The size is checked too because
    // a pair without bots has no entry for Each to fail on.
    EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(6), testing::Each(testing::Pair(testing::_, testing::Ge(3)))));
}

TEST_F(BundledBotsTest, AThiefDropsOnTimeAndRobsAnUnguardedTrader) {
    const std::string path = "bots/map2_thief_1.json";
    battle.start({.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                  .map = 2,
                  .record = battle.assets().readJson(path)["record"].asString()});
    // Taken after the start, so the time below counts from the battle's beginning, as the record's
    // command times do.
    const float start = battle.clock().now();

    // Everything after this needs the first troop, so the test ends here if none has come within
    // 20 seconds.
    ASSERT_TRUE(battle.runUntil([&] { return bool(battle.screen().f_Public_GameObject_GetCharacterFromList(1)); }, 20));
    EXPECT_NEAR(battle.clock().now() - start,
                battle.assets().readJson("records/" + path)["commands"][0]["time"].asFloat(), 0.2);
    EXPECT_TRUE(battle.runUntil([&] { return battle.trader()._currentHP() == 0; }, 120));
}

// What the first-bots budget rests on: a new player meets the bot as the other side, and only the record plays the
// bot's.
TEST_F(BundledBotsTest, ANewPlayerPlaysOnlyTheirOwnSideAgainstAFirstBot) {
    for (const auto& [path, botSide] : {std::pair("bots/map1_thief_1.json", JOB_TYPE::ATTACKER),
                                        std::pair("bots/map1_trade_1.json", JOB_TYPE::PROTECTOR)}) {
        SCOPED_TRACE(path);
        const Json bot = battle.assets().readJson(path);
        EXPECT_EQ(bot["level"].asInt(), 0);
        // The highest count seen during play, since troops die and a count at the end could miss
        // them.
        int mostBotTroops = 0;
        const ScriptedBattle scripted{.map = 1,
                                      .watch =
                                          [&](TestBattle& played) {
                                              const int troops = static_cast<int>(
                                                  played.screen().f_Public_GameObject_GetSideList(botSide).size());
                                              mostBotTroops = std::max(mostBotTroops, troops);
                                          },
                                      .deck = starterDeck(),
                                      .protectorSkill = Skill::Novice,
                                      .attackerSkill = Skill::Novice,
                                      .bot = bot["record"].asString(),
                                      .botSide = botSide};
        const ScriptedBattle::Result result = scripted.play();

        EXPECT_TRUE(result.winner);
        // Without this the test would also pass with a bot that stood idle.
        EXPECT_GT(mostBotTroops, 3);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_THAT(result.drops, testing::Not(testing::IsEmpty()));
        for (const ScriptedBattle::Drop& drop : result.drops) {
            // A single drop for the bot's own side would mean that the scripted player had played
            // both sides.
            EXPECT_EQ(drop.side, f_OtherSide(botSide));
            EXPECT_THAT(starterDeck(), testing::Contains(drop.card));
        }
    }
}

}  // namespace
}  // namespace duskwend
