/*
 * Encodes the values in message bodies and decodes them again, each read mirroring a write. The
 * writer appends to its bytes and the reader takes from the front of what remains, so values have
 * to be read in the order they were written. A body that ends early, runs on or holds a value out
 * of range is refused with BadMessage.
 */
#include "platform/net/message.h"

#include <bit>

#include "platform/net/identity.h"

namespace platform::net {
namespace {

// The first byte of a packed value says how long it is.
constexpr std::uint32_t kLastOneByte = 240;
// The marks 241 to 248 carry the high part of the offset from 240, so two bytes reach 240 + 8 *
// 256 - 1 = 2287.
constexpr std::uint32_t kFirstThreeByte = 2288;
// Three bytes cover the 65536 values from 2288 on.
constexpr std::uint32_t kFirstFourByte = 67824;
constexpr std::uint32_t kFirstFiveByte = 1u << 24;
constexpr std::uint8_t kTwoByteMark = 241;
constexpr std::uint8_t kThreeByteMark = 249;
constexpr std::uint8_t kFourByteMark = 250;
constexpr std::uint8_t kFiveByteMark = 251;

}  // namespace

void Writer::writePacked(std::int64_t signedValue) {
    // Negative values wrap: -1 becomes 4294967295 and takes five bytes.
    const auto value = static_cast<std::uint32_t>(signedValue);
    if (value <= kLastOneByte) {
        writeLowFirst(value, 1);
    } else if (value < kFirstThreeByte) {
        // 300 is 60 past 240 and becomes 241, 60; 2287 is 2047 past it and becomes 248, 255.
        writeLowFirst(kTwoByteMark + ((value - kLastOneByte) >> 8), 1);
        writeLowFirst(value - kLastOneByte, 1);
    } else if (value < kFirstFourByte) {
        writeByte(kThreeByteMark);
        writeLowFirst((value - kFirstThreeByte) >> 8, 1);
        writeLowFirst(value - kFirstThreeByte, 1);
    } else {
        // From here on the value itself follows the mark, without an offset.
        writeByte(value < kFirstFiveByte ? kFourByteMark : kFiveByteMark);
        writeLowFirst(value, value < kFirstFiveByte ? 3 : 4);
    }
}

void Writer::writeFloat(float value) {
    writeLowFirst(std::bit_cast<std::uint32_t>(value), 4);
}

void Writer::writeVector(const Vec3& value) {
    for (const float part : {value.x, value.y, value.z}) writeFloat(part);
}

void Writer::writeString(std::string_view value) {
    if (value.size() > kMaxStringBytes) throw BadMessage("a text is too long");
    writeUInt16(static_cast<std::uint16_t>(value.size()));
    bytes_.insert(bytes_.end(), value.begin(), value.end());
}

void Writer::writeObject(const NodeRef& object) {
    writePacked(Identity::idOf(object));
}

void Writer::writeLowFirst(std::uint32_t value, int byteCount) {
    // The cast keeps the lowest byte of each shift: 0x010203 in three bytes goes out as 3, 2, 1.
    for (int i = 0; i < byteCount; ++i) writeByte(static_cast<std::uint8_t>(value >> 8 * i));
}

std::uint32_t Reader::readPacked() {
    const std::uint32_t first = readByte();
    if (first <= kLastOneByte) return first;
    if (first < kThreeByteMark) return kLastOneByte + ((first - kTwoByteMark) << 8) + readByte();
    if (first == kThreeByteMark) {
        // Read on its own, since two reads in one expression could happen in either order.
        const std::uint32_t high = readByte();
        return kFirstThreeByte + (high << 8) + readByte();
    }
    if (first > kFiveByteMark) throw BadMessage("a packed number has no known length");
    return readLowFirst(first == kFourByteMark ? 3 : 4);
}

float Reader::readFloat() {
    // No place, angle or factor is larger, and the squares of larger ones would soon be infinite.
    constexpr float kLargest = 1e6f;
    const auto value = std::bit_cast<float>(readLowFirst(4));
    // Put as a negation so that NaN, for which `<=` is false, is refused too.
    if (!(std::abs(value) <= kLargest)) throw BadMessage("a number is out of range");
    return value;
}

Vec3 Reader::readVector() {
    return Vec3{readFloat(), readFloat(), readFloat()};  // Braces read from left to right.
}

std::string Reader::readString() {
    const std::size_t size = readUInt16();
    if (size > kMaxStringBytes) throw BadMessage("a text is too long");
    const auto bytes = readBytes(size);
    return {bytes.begin(), bytes.end()};
}

NodeRef Reader::readObject() {
    // An id that this peer does not know gives an absent node, not a BadMessage.
    return Identity::find(readPacked());
}

std::span<const std::uint8_t> Reader::readBytes(std::size_t count) {
    // Tested before the split, because `first` with more than the span holds is undefined.
    if (count > rest_.size()) throw BadMessage("it ends too early");
    const auto bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
}

void Reader::expectEnd() const {
    if (!atEnd()) throw BadMessage("it is too long");
}

std::uint32_t Reader::readLowFirst(std::size_t byteCount) {
    std::uint32_t value = 0;
    const auto bytes = readBytes(byteCount);
    // Each byte is widened before its shift, and `byteCount` may be at most 4.
    for (std::size_t i = 0; i < byteCount; ++i) value |= std::uint32_t{bytes[i]} << 8 * i;
    return value;
}

}  // namespace platform::net
