/*
 * Turns numbers into a flat run of bytes and back. Nothing in the bytes marks a type or a
 * boundary, so the decoder must make its reads in the order and widths of the encoder's f_Add
 * calls.
 */
#include "battle/session/record_bytes.h"

#include <algorithm>
#include <bit>

#include "platform/crypto/base64.h"

namespace duskwend {

void cRecordBytesEncoder::f_Add(std::uint8_t value) {
    m_ListBytes.push_back(value);
}

void cRecordBytesEncoder::f_Add(std::int16_t value) {
    // 0x0102 becomes 01 02.
    f_Add(static_cast<std::uint8_t>(value >> 8));
    f_Add(static_cast<std::uint8_t>(value));
}

void cRecordBytesEncoder::f_Add(std::int32_t value) {
    // 0x01020304 becomes 04 03 02 01.
    for (int shift = 0; shift < 32; shift += 8) f_Add(static_cast<std::uint8_t>(value >> shift));
}

void cRecordBytesEncoder::f_Add(float value) {
    // Stores the exact bit pattern, so 1.0 becomes 00 00 80 3F.
    f_Add(std::bit_cast<std::int32_t>(value));
}

void cRecordBytesEncoder::f_Add(Vec3 value) {
    for (const float axis : {value.x, value.y, value.z}) f_Add(axis);
}

void cRecordBytesEncoder::f_Add(RecordBytesView bytes) {
    // Appended without a length; the reader has to know it by other means.
    m_ListBytes.insert(m_ListBytes.end(), bytes.begin(), bytes.end());
}

std::string cRecordBytesEncoder::f_Public_GetString() const {
    return platform::base64Encode(m_ListBytes);
}

cRecordBytesDecoder::cRecordBytesDecoder(RecordBytesView bytes, int startIndex)
    : m_BytesDataArray(bytes.begin(), bytes.end()) {
    f_Public_IncreaseIndex(startIndex);
}

cRecordBytesDecoder::cRecordBytesDecoder(std::string_view base64Text)
    : m_BytesDataArray(platform::base64Decode(base64Text).value_or(RecordBytes{})) {}

std::uint8_t cRecordBytesDecoder::f_GetByte() {
    // A stored zero looks the same as the end; _isEndOfData tells them apart.
    return _isEndOfData() ? 0 : f_Private_Next();
}

std::int16_t cRecordBytesDecoder::f_GetShort() {
    if (_remainingBytes() < 2) return 0;
    // Read in its own statement, because the operands of | have no fixed order.
    const int high = f_Private_Next();
    return static_cast<std::int16_t>(high << 8 | f_Private_Next());
}

std::int32_t cRecordBytesDecoder::f_GetInt() {
    if (_remainingBytes() < 4) return 0;
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{f_Private_Next()} << shift;
    return static_cast<std::int32_t>(value);
}

float cRecordBytesDecoder::f_GetFloat() {
    return std::bit_cast<float>(f_GetInt());
}

Vec3 cRecordBytesDecoder::f_GetVector3() {
    // Checked for all three axes at once, so a vector is never half read.
    if (_remainingBytes() < 12) return Vec3(0);
    return Vec3{f_GetFloat(), f_GetFloat(), f_GetFloat()};  // Braces read from left to right.
}

void cRecordBytesDecoder::f_Public_IncreaseIndex(int count) {
    // A negative count moves nothing.
    m_CurrentDecodeIndex += std::clamp(count, 0, _remainingBytes());
}

}  // namespace duskwend
