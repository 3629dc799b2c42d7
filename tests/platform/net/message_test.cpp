#include "platform/net/message.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(Message, PackedNumbersChangeLengthAtTheirBorders) {
    const std::pair<int, Bytes> cases[] = {
        {0, {0x00}},
        {240, {0xF0}},
        {241, {0xF1, 0x01}},
        {300, {0xF1, 0x3C}},
        {2287, {0xF8, 0xFF}},
        {2288, {0xF9, 0x00, 0x00}},
        {2545, {0xF9, 0x01, 0x01}},
        {67823, {0xF9, 0xFF, 0xFF}},
        {67824, {0xFA, 0xF0, 0x08, 0x01}},
        {16777216, {0xFB, 0x00, 0x00, 0x00, 0x01}},
        {-1, {0xFB, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : cases) {
        Writer writer;
        writer.write(value);
        EXPECT_EQ(writer.bytes(), bytes) << value;
        Reader reader(bytes);
        EXPECT_EQ(reader.read<int>(), value);
        EXPECT_TRUE(reader.atEnd()) << value;
    }
}

TEST(Message, RefusesWhatIsCutOffOrTooLong) {
    for (const Bytes& bytes : {Bytes{}, Bytes{0xF1}, Bytes{0xFB, 1, 2, 3}, Bytes{0xFC, 1, 2, 3, 4, 5}}) {
        EXPECT_THROW(Reader(bytes).readPacked(), BadMessage);
    }
    EXPECT_THROW(Reader(Bytes{3, 0, 'a', 'b'}).readString(), BadMessage);
    EXPECT_THROW(Reader(Bytes(40000, 0x80)).readString(), BadMessage);
    EXPECT_THROW(Writer().writeString(std::string(32768, 'a')), BadMessage);
    EXPECT_NO_THROW(Writer().writeString(std::string(32767, 'a')));
}

}  // namespace
}  // namespace platform::net
