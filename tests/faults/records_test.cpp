// Battle records come from other players, by way of the master server.

#include "battle/units/character_types.h"
#include "faults/mutator.h"
#include "faults/rounds.h"
#include "platform/crypto/base64.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

constexpr int kRecordsInRun = 4;
constexpr int kCommands = 24;

/// All its commands are due in the first seconds. Every value that the format can hold turns up in some.
std::string strangeRecord(Mutator& dice, int map, const std::vector<Vec3>& path) {
    // The usual value is replaced one time in eight, so most fields of a command stay believable
    // and the odd one stands out.
    const auto strange = [&](int usual) { return dice.oneIn(8) ? dice.number() : usual; };
    std::vector<DECODED_DATA> commands;
    for (int index = 0; index < kCommands; ++index) {
        // The trader's place moves from the first point of the path towards the middle of the
        // first stretch: command 12 of 24 is a quarter of the way along. The path needs at least
        // two points.
        const Vec3 traderAt = glm::mix(path[0], path[1], 0.5f * index / kCommands);
        const CARD_ID card =
            dice.oneIn(4) ? CARD_ID(strange(dice.below(7)), strange(1)) : CARD_ID(strange(dice.below(18)), strange(0));
        Vec3 position = traderAt + Vec3{dice.between(-5, 5), 0, dice.between(-3, 8)};
        // One coordinate in such a position may be infinite, not a number or far off the map.
        if (dice.oneIn(4)) position[dice.below(3)] = dice.real();

        DECODED_DATA& command =
            commands.emplace_back(recordedDrop(traderAt, JOB_TYPE{strange(dice.below(2))}, card, position, strange(1)));
        if (!dice.oneIn(6)) continue;
        // The command was built as a drop and keeps those fields. Its type and emoticon are
        // overwritten, and the emoticon may be any int.
        command.m_RecordCommandType = RECORD_COMMAND_TYPE::CMD_CHAT;
        command.m_Cmd_ChatBytesData.m_EmoticonType = EMOTICON_TYPE{dice.number()};
    }
    return f_Record_Compose({dice.number(), strange(map)}, commands);
}

std::string damaged(Mutator& dice, const std::string& record) {
    // Nine times in ten the damage is done beneath the base64 and encoded again, so it reaches the
    // reader of the record instead of stopping at the decoder.
    return dice.oneIn(10) ? dice.text(record)
                          : platform::base64Encode(dice.bytes(platform::base64Decode(record).value()));
}

TEST(MutatedRecords, AreReadToAnEnd) {
    forEachSeed(10, [](std::uint64_t seed) {
        Mutator dice(seed);
        const std::string record = strangeRecord(dice, 1, {Vec3(0), Vec3(0, 0, 3)});
        for (int round = 0; round < 200; ++round) {
            const std::string text = damaged(dice, record);
            cRecordReader reader(text);
            // A reader that stops moving forward would loop for ever. The length of the text is a
            // generous bound on the commands in it, so such a reader fails here instead of
            // hanging.
            for (std::size_t commands = 0; reader.f_Public_Next(); ++commands) ASSERT_LT(commands, text.size());
            EXPECT_TRUE(reader._isEndOfData());
            tally("mutated records read");
        }
    });
}

TEST(MutatedRecords, PlayAsBotsAndReplaysToAResult) {
    forEachSeed(3, [](std::uint64_t seed) {
        StrictLog logged;
        Mutator dice(seed);
        TestBattle battle(seed);
        // Seeds 1, 2 and 3 play on maps 2, 3 and 1.
        const int map = 1 + static_cast<int>(seed % 3);
        // This first battle is there to learn the trade path of the map. The path is copied
        // because the battles below replace this one.
        battle.start({.map = map});
        const std::vector<Vec3> path = battle.screen().m_TradePathManager.m_TradePathList;

        for (int round = 0; round < kRecordsInRun; ++round) {
            const bool isReplay = dice.oneIn(2);
            battle.start({.mode = isReplay ? PLAY_IN_MODE::REPLAY_ON_CLIENT : PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                          .side = dice.pick({JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}),
                          .map = map,
                          .record = damaged(dice, strangeRecord(dice, map, path))});
            // Eight seconds of play, enough for the commands to come due.
            for (int frame = 0; frame < 100; ++frame) battle.step(0.08);
            tally("mutated records played");

            // The trader may be gone already if the record has ended the battle. If not, a huge
            // blow brings the end about.
            if (battle.screen().m_TraderController)
                battle.trader().f_Common_TakeDamage({1000000, {CHAR_CARD_ID::C001_BIG_CROOD, 0}});
            // Nobody has logged in, so a bot battle's request for its reward fails and is never answered.
            if (!isReplay) battle.screen().f_Public_WinLose_ServerRequestWinLose(JOB_TYPE::ATTACKER, -1, 0, 0);
            // Up to six seconds for the result to appear, fewer if the screen stops being ready.
            for (int frame = 0; frame < 60 && battle.screen()._isReady(); ++frame) battle.step(0.1);
            EXPECT_TRUE(battle.find("dialog_endgame_win") || battle.find("dialog_endgame_lose"));
        }
    });
}

}  // namespace
}  // namespace duskwend
