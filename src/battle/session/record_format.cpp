/*
 * Writes and reads a battle record: a general header, an info header, then a run of framed
 * commands, all as Base64 text. f_Record_Compose encodes each command, frames it with
 * f_Record_FrameCommand and puts the headers in front. cRecordReader goes the other way, reading
 * the headers on construction and then giving one command for each f_Public_Next call. Each
 * f_Public_Decode must read its fields in the order and widths that its f_Public_GetEncodedBytes
 * wrote them.
 */
#include "battle/session/record_format.h"

#include <algorithm>

namespace duskwend {
namespace {

/// Type, trader position, side and data length.
constexpr int k_CommandFrameLength = 18;

/// A decoder over no more than one value's bytes, so that reading a long record stays linear.
cRecordBytesDecoder f_DecoderAt(RecordBytesView bytes, int startIndex, int length) {
    const int size = static_cast<int>(bytes.size());
    // A start beyond the data gives an empty decoder, whose reads are all zero. With 100 bytes, a
    // start of 95 and a length of 18, the decoder gets the last 5.
    const int first = std::clamp(startIndex, 0, size);
    return cRecordBytesDecoder(
        bytes.subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(std::min(length, size - first))));
}

}  // namespace

RecordBytes RECORD_GENERAL_HEADER_BYTES_DATA::f_Public_GetEncodedBytes() const {
    cRecordBytesEncoder encoder;
    encoder.f_Add(m_Version);
    // The casts pick the two-byte overload, which f_GetShort matches on reading.
    encoder.f_Add(static_cast<std::int16_t>(m_InfoHeaderSize));
    encoder.f_Add(static_cast<std::int16_t>(m_BodySize));
    return encoder._bytesArrayData();
}

void RECORD_GENERAL_HEADER_BYTES_DATA::f_Public_Decode(RecordBytesView encodedBytes, int startIndex) {
    auto decoder = f_DecoderAt(encodedBytes, startIndex, f_Public_GetLength());
    m_Version = decoder.f_GetByte();
    m_InfoHeaderSize = decoder.f_GetShort();
    m_BodySize = decoder.f_GetShort();
}

RecordBytes RECORD_INFO_HEADER_BYTES_DATA::f_Public_GetEncodedBytes() const {
    // One byte each, so only values from 0 to 255 survive the trip.
    return {static_cast<std::uint8_t>(m_MapIndex), static_cast<std::uint8_t>(m_CargoLevel)};
}

void RECORD_INFO_HEADER_BYTES_DATA::f_Public_Decode(RecordBytesView encodedBytes, int startIndex) {
    auto decoder = f_DecoderAt(encodedBytes, startIndex, f_Public_GetLength());
    m_MapIndex = decoder.f_GetByte();
    m_CargoLevel = decoder.f_GetByte();
}

RecordBytes RECORD_COMMAND_SPAWN_BYTES_DATA::f_Public_GetEncodedBytes() const {
    cRecordBytesEncoder encoder;
    encoder.f_Add(static_cast<std::int16_t>(m_CardLevelData.m_CardID.m_CardIDNumber));
    encoder.f_Add(static_cast<std::int16_t>(m_CardLevelData.m_CardID.m_CardType));
    encoder.f_Add(static_cast<std::int16_t>(m_CardLevelData.m_Level));
    encoder.f_Add(m_Position);
    // Only the turn about the vertical axis is kept; decoding sets the other two angles to 0. The
    // whole comes to 22 bytes: three shorts, a 12-byte position and this float.
    encoder.f_Add(m_Angle.y);
    return encoder._bytesArrayData();
}

void RECORD_COMMAND_SPAWN_BYTES_DATA::f_Public_Decode(RecordBytesView encodedBytes, int startIndex) {
    auto decoder = f_DecoderAt(encodedBytes, startIndex, f_Public_GetLength());
    // Read into named locals first, because the order in which function arguments are evaluated is
    // not fixed.
    const int cardNumber = decoder.f_GetShort();
    const int cardType = decoder.f_GetShort();
    const int level = decoder.f_GetShort();
    m_CardLevelData = CARD_LEVEL_DATA(CARD_ID(cardNumber, cardType), level);
    m_Position = decoder.f_GetVector3();
    m_Angle = Vec3(0, decoder.f_GetFloat(), 0);
}

RecordBytes RECORD_COMMAND_CHAT_BYTES_DATA::f_Public_GetEncodedBytes() const {
    return {static_cast<std::uint8_t>(m_EmoticonType)};
}

void RECORD_COMMAND_CHAT_BYTES_DATA::f_Public_Decode(RecordBytesView encodedBytes, int startIndex) {
    m_EmoticonType =
        static_cast<EMOTICON_TYPE>(f_DecoderAt(encodedBytes, startIndex, f_Public_GetLength()).f_GetByte());
}

// Text that cannot be decoded leaves no bytes, so the header check fails and the first
// f_Public_Next already gives nothing.
cRecordReader::cRecordReader(std::string_view recordText) : m_Decoder(recordText) {
    f_Private_Decode_DecodeHeader();
}

void cRecordReader::f_Private_Decode_DecodeHeader() {
    // The order matters: the first call fills in m_InfoHeaderSize, which the second uses as its
    // length. If the first fails, the second is not tried.
    const bool isWhole =
        f_Private_DecodeData(m_DecodeGeneralHeaderData, m_DecodeGeneralHeaderData.f_Public_GetLength()) &&
        f_Private_DecodeData(m_DecodeInfoHeaderData, m_DecodeGeneralHeaderData.m_InfoHeaderSize);
    if (!isWhole) f_Private_Stop();
}

// Gives the next command, or nullopt at the end of the record. Damaged data gives the same answer,
// so a caller cannot tell the two apart. The end is found by the bytes left, not by m_BodySize.
std::optional<DECODED_DATA> cRecordReader::f_Public_Next() {
    // The frame is 1 + 12 + 1 + 4 bytes; checking for all of it here means none of the four reads
    // below can fall short.
    if (m_Decoder._remainingBytes() < k_CommandFrameLength) return f_Private_Stop();

    DECODED_DATA command;
    command.m_RecordCommandType = static_cast<RECORD_COMMAND_TYPE>(m_Decoder.f_GetByte());
    command.m_TraderPosition = m_Decoder.f_GetVector3();
    command.m_JobType = static_cast<JOB_TYPE>(m_Decoder.f_GetByte());
    const int length = m_Decoder.f_GetInt();

    switch (command.m_RecordCommandType) {
        case RECORD_COMMAND_TYPE::CMD_SPAWN:
            if (f_Private_DecodeData(command.m_Cmd_SpawnBytesData, length)) return command;
            break;
        case RECORD_COMMAND_TYPE::CMD_CHAT:
            if (f_Private_DecodeData(command.m_Cmd_ChatBytesData, length)) return command;
            break;
    }
    // Reached by data that was refused and by a type that has no case above.
    return f_Private_Stop();
}

/// Data longer than this version reads is stepped over; shorter or overrunning data is refused.
template <class Data>
bool cRecordReader::f_Private_DecodeData(Data& data, int length) {
    // Also turns away a negative length, before anything is read or moved.
    if (length < Data::f_Public_GetLength() || length > m_Decoder._remainingBytes()) return false;
    data.f_Public_Decode(m_Decoder._bytesDataArray(), m_Decoder._currentDecodeIndex());
    // f_Public_Decode works on its own decoder, so this cursor has not moved yet. It advances by
    // the stored length, not by the bytes read: spawn data of 25 bytes has 22 read and 25 passed,
    // which lands on the next frame.
    m_Decoder.f_Public_IncreaseIndex(length);
    return true;
}

std::nullopt_t cRecordReader::f_Private_Stop() {
    // Using up the rest makes the stop final: later f_Public_Next calls find too few bytes and
    // stop as well.
    m_Decoder.f_Public_IncreaseIndex(m_Decoder._remainingBytes());
    return std::nullopt;
}

RecordBytes f_Record_FrameCommand(RECORD_COMMAND_TYPE type, Vec3 traderPosition, JOB_TYPE jobType,
                                  RecordBytesView data) {
    cRecordBytesEncoder encoder;
    encoder.f_Add(static_cast<std::uint8_t>(type));
    encoder.f_Add(traderPosition);
    encoder.f_Add(static_cast<std::uint8_t>(jobType));
    // The cast selects the four-byte overload that f_GetInt expects. A spawn command takes 18 + 22
    // = 40 bytes in all.
    encoder.f_Add(static_cast<std::int32_t>(data.size()));
    encoder.f_Add(data);
    return encoder._bytesArrayData();
}

cRecordBytesEncoder f_Record_AddHeaders(const RECORD_INFO_HEADER_BYTES_DATA& infoHeader, RecordBytesView body) {
    const RECORD_GENERAL_HEADER_BYTES_DATA generalHeader(infoHeader.f_Public_GetLength(),
                                                         static_cast<int>(body.size()));
    // Returned as an encoder, so the caller can take either the raw bytes or the Base64 text.
    cRecordBytesEncoder encoder;
    encoder.f_Add(generalHeader.f_Public_GetEncodedBytes());
    encoder.f_Add(infoHeader.f_Public_GetEncodedBytes());
    encoder.f_Add(body);
    return encoder;
}

std::string f_Record_Compose(const RECORD_INFO_HEADER_BYTES_DATA& infoHeader, std::span<const DECODED_DATA> commands) {
    cRecordBytesEncoder body;
    for (const DECODED_DATA& command : commands) {
        // Every type other than CMD_SPAWN is encoded from the chat data, so a new command type
        // needs its own branch here and its own case in f_Public_Next.
        const RecordBytes data = command.m_RecordCommandType == RECORD_COMMAND_TYPE::CMD_SPAWN
                                     ? command.m_Cmd_SpawnBytesData.f_Public_GetEncodedBytes()
                                     : command.m_Cmd_ChatBytesData.f_Public_GetEncodedBytes();
        body.f_Add(
            f_Record_FrameCommand(command.m_RecordCommandType, command.m_TraderPosition, command.m_JobType, data));
    }
    return f_Record_AddHeaders(infoHeader, body._bytesArrayData()).f_Public_GetString();
}

}  // namespace duskwend
