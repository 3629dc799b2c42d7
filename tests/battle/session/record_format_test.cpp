/*
 * Pins the byte layout of stored records and the way the reader treats damaged ones. The manager
 * collects commands, adds the header and gives the whole as Base64 text; the reader takes such
 * text and hands out one command at a time until it reports the end of the data. Most tests decode
 * the text to bytes, compare or damage them, and count what can still be read. Records that are
 * already stored depend on this layout, so a change to the expected bytes makes them unreadable.
 */
#include "battle/session/record_format.h"

#include "battle/session/record_manager.h"
#include "platform/crypto/base64.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using RecordFormat = GameTest;

RecordBytes bytesOf(const std::string& record) {
    return platform::base64Decode(record).value();
}

// The end must be reported after a damaged record too, so a caller that loops until then cannot
// hang.
int countCommands(const std::string& record) {
    cRecordReader reader(record);
    int count = 0;
    while (reader.f_Public_Next()) ++count;
    EXPECT_TRUE(reader._isEndOfData());
    return count;
}

TEST_F(RecordFormat, StoredRecordsKeepTheirMixedByteOrder) {
    const NodeRef trader = game.createNode("trader");
    trader->setPosition({0, 0, 10});
    cRecordManager record;
    record.f_Public_SetTraderTransform(trader);
    // Of the three angles only the middle one, 90, is stored, as the last four bytes of the
    // command.
    record.f_Public_Cmd_Spawn({CHAR_CARD_ID::C003_GOLEM, 4}, {1.5f, 0, -2}, {10, 90, 30}, PROTECTOR);
    record.f_Public_Encode_SetInfoHeader(5, 3);

    const std::string finished = record.f_Public_Encode_GetStringData();
    // The first line holds a byte, then the header size 2 and the data size 0x28 = 40, both high
    // byte first. The second argument of the info header, 3, precedes the first. A command is its
    // type, the trader's position, the side and a length, 1 + 12 + 1 + 4 = 18 bytes, followed by
    // its data. Length and floats are stored low byte first: 16000000 is 22, made up of 6 for card
    // and level, 12 for the position and 4 for the angle.
    EXPECT_EQ(platform::toHex(bytesOf(finished)),
              "0100020028"
              "0305"
              "00"
              "000000000000000000002041"
              "00"
              "16000000"
              "000200000004"
              "0000c03f00000000000000c0"
              "0000b442");
    // Asking again must not add a second header or change the text.
    EXPECT_EQ(record.f_Public_Encode_GetStringData(), finished);

    record.f_Public_Cmd_Chat(EMOTICON_TYPE::C05_WORD1, ATTACKER);
    // A later command goes on at the end, and the bytes before it stay as they were, the data size
    // of 40 included.
    EXPECT_EQ(platform::toHex(bytesOf(record.f_Public_Encode_GetStringData())), platform::toHex(bytesOf(finished)) +
                                                                                    "01"
                                                                                    "000000000000000000002041"
                                                                                    "01"
                                                                                    "01000000"
                                                                                    "04");
}

TEST_F(RecordFormat, ARecordWithoutItsHeaderIsRefused) {
    EXPECT_EQ(cRecordManager().f_Public_Encode_GetStringData(), "");
    EXPECT_THAT(logged.takeErrors(), testing::ElementsAre("Chua Set Header cho Record"));
}

TEST_F(RecordFormat, ALongRecordReadsBackWholeThoughItsSizeFieldHasOverflowed) {
    // 2000 commands of 40 bytes make 80,000, more than the two-byte size field can hold. The
    // reader therefore has to go by the actual end of the data.
    const std::vector commands(2000, recordedDrop({1, 2, 3}, ATTACKER, SPELL_CARD_ID::S004_ROOT, {4, 5, 6}, -1));
    const std::string record = f_Record_Compose({7, 260}, commands);
    EXPECT_EQ(countCommands(record), 2000);

    cRecordReader reader(record);
    EXPECT_EQ(reader._infoHeader().m_CargoLevel, 7);
    // The map index is kept in one byte, so 260 comes back as 260 - 256 = 4.
    EXPECT_EQ(reader._infoHeader().m_MapIndex, 4);
    const DECODED_DATA first = reader.f_Public_Next().value();
    EXPECT_EQ(first.m_JobType, ATTACKER);
    EXPECT_EQ(first.m_TraderPosition, Vec3(1, 2, 3));
    EXPECT_EQ(first.m_Cmd_SpawnBytesData.m_CardLevelData, (CARD_LEVEL_DATA{SPELL_CARD_ID::S004_ROOT, -1}));
    EXPECT_EQ(first.m_Cmd_SpawnBytesData.m_Position, Vec3(4, 5, 6));
}

TEST_F(RecordFormat, ReadingEndsAtTheFirstThingThatIsNotAWholeCommand) {
    const std::vector commands(3, recordedDrop({}, ATTACKER, CHAR_CARD_ID::C002_MONKEY, {}));
    const RecordBytes whole = bytesOf(f_Record_Compose({0, 1}, commands));
    // The header takes 5 + 2 = 7 bytes and a drop 18 + 22 = 40, so the second command starts at
    // 47. Its length field comes 14 bytes later, after type, position and side.
    constexpr std::size_t second = 7 + 40, secondLength = second + 14;

    struct Damage {
        const char* what;
        std::size_t at;
        RecordBytes bytes;
        int commandsLeft;
    };
    for (const Damage& damage : std::vector<Damage>{
             {"an unknown type", second, {2}, 1},
             {"a length that leads back to the same command", secondLength, {0xEE, 0xFF, 0xFF, 0xFF}, 1},
             {"a length beyond the end", secondLength, {0xFF, 0xFF, 0xFF, 0x7F}, 1},
             {"a length too short for a drop", secondLength, {21}, 1},
             {"longer data, which is stepped over", secondLength, {22 + 40}, 2},
             {"a negative header size", 1, {0xFF, 0xFB}, 0},
             {"a header beyond the end", 1, {0x7F, 0xFF}, 0},
         }) {
        RecordBytes bytes = whole;
        std::ranges::copy(damage.bytes, bytes.begin() + damage.at);
        EXPECT_EQ(countCommands(platform::base64Encode(bytes)), damage.commandsLeft) << damage.what;
    }
    // Cuts the record at every length. With 86 bytes, (86 - 7) / 40 gives one whole command; with
    // 87 it gives two.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const int wholeCommands = size < 7 ? 0 : static_cast<int>(size - 7) / 40;
        EXPECT_EQ(countCommands(platform::base64Encode(std::span(whole).first(size))), wholeCommands) << size;
    }
    EXPECT_EQ(countCommands("not Base64!"), 0);
}

TEST(RecordDecoder, AReadPastTheEndGivesZeroAndStaysPut) {
    cRecordBytesDecoder decoder(RecordBytes{0xFF, 0x38, 0x07});
    EXPECT_EQ(decoder.f_GetInt(), 0);
    EXPECT_EQ(decoder.f_GetVector3(), Vec3(0));
    // 0xFF38 read high byte first and signed is -200. The failed reads before it used up nothing,
    // or these two bytes would be gone; the same holds for the 7 that is read last.
    EXPECT_EQ(decoder.f_GetShort(), -200);
    EXPECT_EQ(decoder.f_GetShort(), 0);
    EXPECT_EQ(decoder.f_GetByte(), 7);
    EXPECT_TRUE(decoder._isEndOfData());
}

}  // namespace
}  // namespace duskwend
