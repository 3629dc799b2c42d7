/*
 * Plays recorded commands back into a running battle and checks which troops appear, when, and at
 * what level. A record is composed from a list of drops, each tied to the trader's position at the
 * time, and handed to the battle at its start. As the trader walks on, the drops come due; a bot
 * carries out one side's, a replay those of both. The tests then read the troops from the battle's
 * character list. The last test feeds a similar record to the checking component, which logs it
 * instead of playing it.
 */
#include <limits>

#include "battle/session/checking_bot.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "platform/assets/assets.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using enum CHAR_CARD_ID;
using testing::ElementsAre;

class Playback : public BattleTest {
protected:
    // The header's 3 is the cargo level and the 0 is the map index.
    void play(PLAY_IN_MODE mode, JOB_TYPE side, const std::vector<DECODED_DATA>& commands) {
        battle.start({.mode = mode, .side = side, .record = f_Record_Compose({3, 0}, commands)});
    }

    /// The cards of the troops so far, in the order of their coming.
    std::vector<CARD_LEVEL_DATA> troops() {
        std::vector<CARD_LEVEL_DATA> cards;
        // Index 0 holds the trader, so troops begin at 1. The loop ends at the first index that
        // gives no node.
        for (int index = 1; const NodeRef troop = battle.screen().f_Public_GameObject_GetCharacterFromList(index);
             ++index) {
            cards.push_back(troop->get<cCharacterController>()->_cardLevelData());
        }
        return cards;
    }

    // Attackers are put far up the road, so that nobody fights.
    const Vec3 far{0, 0, 70};
    // In the order of the trader's way, z = 0, 4, 4, 4 and 6. The sides are mixed within the same
    // spot, so picking out one side has to keep the order of the rest.
    const std::vector<DECODED_DATA> bothSides{
        recordedDrop({0, 0, 0}, PROTECTOR, C001_BIG_CROOD, {2, 0, 2}, 1),
        recordedDrop({0, 0, 4}, ATTACKER, C002_MONKEY, far, 2),
        recordedDrop({0, 0, 4}, ATTACKER, C003_GOLEM, far),
        recordedDrop({0, 0, 4}, PROTECTOR, C005_SPEAR_LADY, {-2, 0, 2}),
        recordedDrop({0, 0, 6}, ATTACKER, C009_CHAMPION, far),
    };
};

TEST_F(Playback, ABotPlaysOnlyItsOwnSideAsTheTraderReachesEachSpot) {
    play(PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT, PROTECTOR, bothSides);
    // The record's cargo level of 3 must not reach a player who protects their own trader.
    EXPECT_EQ(cDataManager::Instance()->_traderUserLevel(), 0) << "the trader is the player's own";
    battle.run(3);
    EXPECT_THAT(troops(), testing::IsEmpty());
    // Three attacker drops are still to come, but one trigger stands.
    EXPECT_TRUE(battle.find("trigger_bot0"));
    EXPECT_FALSE(battle.find("trigger_bot1"));

    battle.run(2);
    // Both attacker drops at z = 4 come together and in recorded order, without the protector's
    // drop recorded at the same spot. The one at z = 6 is still waiting, so decoding is not done.
    EXPECT_THAT(troops(), ElementsAre(CARD_LEVEL_DATA{C002_MONKEY, 2}, CARD_LEVEL_DATA{C003_GOLEM, 0}));
    EXPECT_FALSE(battle.screen().m_RecordManager._isDecodeDone());
    battle.run(3);
    EXPECT_EQ(troops().size(), 3u);
    EXPECT_TRUE(battle.screen().m_RecordManager._isDecodeDone());
    EXPECT_EQ(battle.screen().m_APCostSupporter.m_APCostData_Enemy._headCurrent(), 3);
}

TEST_F(Playback, AnAttackerMeetsTheTraderOfTheRecord) {
    play(PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT, ATTACKER, bothSides);
    // Here the trader belongs to the bot's side, so its health follows the level 3 in the record's
    // header.
    EXPECT_EQ(battle.trader()._currentHP(), cDataManager::Instance()->m_UserAccountManager.f_Public_GetTraderHP(3));
    battle.run(8);
    EXPECT_THAT(troops(), ElementsAre(CARD_LEVEL_DATA{C001_BIG_CROOD, 1}, CARD_LEVEL_DATA{C005_SPEAR_LADY, 0}));
}

TEST_F(Playback, AReplayPlaysBothSidesInOrderAndLeavesTheRecordAlone) {
    play(PLAY_IN_MODE::REPLAY_ON_CLIENT, PROTECTOR, bothSides);
    battle.run(8);
    std::vector<CARD_LEVEL_DATA> expected;
    for (const DECODED_DATA& command : bothSides) expected.push_back(command.m_Cmd_SpawnBytesData.m_CardLevelData);
    EXPECT_EQ(troops(), expected);

    battle.screen().f_Public_WinLose_Win();
    // The drops that the replay carries out must not be recorded again: the stored text equals the
    // one that was played.
    EXPECT_EQ(cDataManager::Instance()->m_ReplayData.m_StringData, f_Record_Compose({3, 0}, bothSides));
}

TEST_F(Playback, ImpossibleDropsArePassedOverAndLevelsAreHeldToTheCardsRange) {
    // One value fills all three coordinates. NaN compares false with any number, so a check for
    // "too small or too large" would let it through.
    const Vec3 nowhere(std::numeric_limits<float>::quiet_NaN());
    // Five of the seven commands cannot be carried out: two cards that do not exist, a drop
    // position and a trader position that are not numbers, and a side that is neither of the two.
    // They must not hold up the last two, whose levels 500 and -7 become 9 and 0.
    play(PLAY_IN_MODE::REPLAY_ON_CLIENT, PROTECTOR,
         {recordedDrop({}, ATTACKER, CARD_ID(99, 0), far), recordedDrop({}, ATTACKER, CARD_ID(1, 7), far),
          recordedDrop({}, ATTACKER, C001_BIG_CROOD, nowhere), recordedDrop(nowhere, ATTACKER, C001_BIG_CROOD, far),
          recordedDrop({}, static_cast<JOB_TYPE>(5), C001_BIG_CROOD, far),
          recordedDrop({}, ATTACKER, C002_MONKEY, far, 500), recordedDrop({}, ATTACKER, C003_GOLEM, far, -7)});
    battle.run(1);
    EXPECT_THAT(troops(), ElementsAre(CARD_LEVEL_DATA{C002_MONKEY, 9}, CARD_LEVEL_DATA{C003_GOLEM, 0}));
}

TEST_F(Playback, ATroopDoesNotSetATriggerOff) {
    play(PLAY_IN_MODE::REPLAY_ON_CLIENT, PROTECTOR, {recordedDrop({0, 0, 72}, ATTACKER, C002_MONKEY, far)});
    // The troop stands right on the spot where the recorded drop waits. It stays the only one, as
    // the trader is still far away.
    battle.spawn(ATTACKER, C001_BIG_CROOD, {0, 0, 72});
    battle.run(3);
    EXPECT_EQ(troops().size(), 1u);
}

TEST_F(Playback, TheCheckerListsTheAttackersDrops) {
    battle.assets().define(
        "bots/sample.json",
        Json::object({{"thief_cost_used", 41}, {"record_data", f_Record_Compose({0, 0}, bothSides)}}).dump());
    // The path is set after the component has been added, so the bot data must not be read before
    // the first step.
    battle.createNode("checker")->add<cCheckingBot>()->m_BotData = "bots/sample.json";
    battle.step();
    EXPECT_TRUE(logged.contains("thief_cost_used = 41"));
    EXPECT_TRUE(logged.contains("Trader Position = (0.0, 0.0, 6.0) Spawn Position = (0.0, 0.0, 70.0)"));
    // The protector's big crood was dropped at x = 2, so its line would begin like this.
    EXPECT_FALSE(logged.contains("Spawn Position = (2.0"));
}

}  // namespace
}  // namespace duskwend
