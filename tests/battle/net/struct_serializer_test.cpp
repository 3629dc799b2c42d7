/*
 * Pins the byte layout of the network records by writing a sample of each and reading it back.
 * Comparing both directions with literal bytes catches a writer and a reader that change together
 * and still agree with each other.
 */
#include "battle/net/struct_serializer.h"

#include <gtest/gtest.h>

namespace duskwend {
namespace {

using platform::net::Bytes;
using Serializer = cNetworkStructSerializer;

template <class Record, class Write, class Read>
void expectLayout(const Record& record, Write write, Read read, const Bytes& bytes) {
    Serializer::Writer writer;
    write(writer, record);
    EXPECT_EQ(writer.bytes(), bytes);

    Serializer::Reader reader(bytes);
    EXPECT_EQ(read(reader), record);
    EXPECT_TRUE(reader.atEnd());

    // With its last byte missing, a record must throw and not come back half filled. This needs a
    // layout of at least one byte.
    Serializer::Reader cutOff({bytes.data(), bytes.size() - 1});
    EXPECT_THROW(read(cutOff), platform::net::BadMessage);
}

TEST(StructSerializer, RecordsHaveTheirAgreedBytes) {
    expectLayout(CARD_LEVEL_DATA{CHAR_CARD_ID::C014_KONDRILL, 3}, Serializer::f_Write_CARD_LEVEL_DATA,
                 Serializer::f_Read_CARD_LEVEL_DATA, {0x0D, 0, 0, 0, 0, 3});
    expectLayout(CHARACTER_SETTINGS(JOB_TYPE::ATTACKER), Serializer::f_Write_CHARACTER_SETTINGS,
                 Serializer::f_Read_CHARACTER_SETTINGS,
                 {0, 0, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0});
    // A string is a two-byte length, low byte first, then its characters, so the empty one is just
    // 0, 0. The number 5 takes one byte, but 300 takes two.
    expectLayout(PLAYER_DATA{"abc", "", JOB_TYPE::ATTACKER, 5, "abc", 300}, Serializer::f_Write_PLAYER_DATA,
                 Serializer::f_Read_PLAYER_DATA,
                 {3, 0, 0x61, 0x62, 0x63, 0, 0, 1, 0, 0, 0, 5, 3, 0, 0x61, 0x62, 0x63, 0xF1, 0x3C});

    // One leading byte and three vectors of three four-byte floats make 37 bytes. Floats are
    // stored low byte first, so x of the first vector fills bytes 1 to 4, and setting byte 4 to
    // 0x40 gives 0x40000000, which is 2.
    Bytes syncVars(1 + 3 * 12, 0);
    syncVars[0] = 7;
    syncVars[4] = 0x40;   // The position's x is 2,
    syncVars[20] = 0xC0;  // the destination's y is -2
    syncVars[36] = 0x3F;  // and the roll is 0.5.
    // The final -2 is a 0xFB byte followed by 0xFFFFFFFE, low byte first.
    syncVars.insert(syncVars.end(), {0xFB, 0xFE, 0xFF, 0xFF, 0xFF});
    expectLayout(SYNC_VARS{7, {2, 0, 0}, {0, -2, 0}, {0, 0, 0.5}, -2}, Serializer::f_Write_SYNC_VARS,
                 Serializer::f_Read_SYNC_VARS, syncVars);
}

}  // namespace
}  // namespace duskwend
