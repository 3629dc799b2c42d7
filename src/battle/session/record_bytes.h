#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/prelude.h"

// The byte layer of a battle record. The byte order is mixed, and stored records depend on it:
// 16-bit values are written high byte first, 32-bit integers and floats low byte first.

namespace duskwend {

using RecordBytes = std::vector<std::uint8_t>;
using RecordBytesView = std::span<const std::uint8_t>;

class cRecordBytesEncoder {
public:
    void f_Add(std::uint8_t value);
    void f_Add(std::int16_t value);
    void f_Add(std::int32_t value);
    void f_Add(float value);
    void f_Add(Vec3 value);
    void f_Add(RecordBytesView bytes);

    RecordBytes _bytesArrayData() const { return m_ListBytes; }
    int f_Public_GetLength() const { return static_cast<int>(m_ListBytes.size()); }
    /// The bytes as Base64 text.
    std::string f_Public_GetString() const;

private:
    RecordBytes m_ListBytes;
};

/// A read for which too few bytes remain gives zero and leaves the cursor where it is.
class cRecordBytesDecoder {
public:
    cRecordBytesDecoder() = default;
    explicit cRecordBytesDecoder(RecordBytesView bytes, int startIndex = 0);
    /// Text that is not Base64 gives a decoder without bytes.
    explicit cRecordBytesDecoder(std::string_view base64Text);

    std::uint8_t f_GetByte();
    std::int16_t f_GetShort();
    std::int32_t f_GetInt();
    float f_GetFloat();
    Vec3 f_GetVector3();
    /// Moves the cursor forward, at most to the end.
    void f_Public_IncreaseIndex(int count);

    bool _isEndOfData() const { return _remainingBytes() == 0; }
    int _remainingBytes() const { return static_cast<int>(m_BytesDataArray.size()) - m_CurrentDecodeIndex; }
    const RecordBytes& _bytesDataArray() const { return m_BytesDataArray; }
    int _currentDecodeIndex() const { return m_CurrentDecodeIndex; }

private:
    std::uint8_t f_Private_Next() { return m_BytesDataArray[static_cast<std::size_t>(m_CurrentDecodeIndex++)]; }

    RecordBytes m_BytesDataArray;
    int m_CurrentDecodeIndex = 0;
};

}  // namespace duskwend
