#pragma once

#include <optional>

#include "battle/session/record_bytes.h"
#include "data/card_id.h"
#include "shell/battle_types.h"

// A battle record is the Base64 text of a general header, an info header and a run of commands.
// Each command is framed by its type, the trader's position when it was given, the side that gave
// it and the length of its data. Commands carry no time: the trader walks at a constant pace, so
// its position is the battle's clock.

namespace duskwend {

enum class RECORD_COMMAND_TYPE { CMD_SPAWN, CMD_CHAT };

struct RECORD_GENERAL_HEADER_BYTES_DATA {
    RECORD_GENERAL_HEADER_BYTES_DATA() = default;
    RECORD_GENERAL_HEADER_BYTES_DATA(int infoHeaderSize, int bodySize)
        : m_InfoHeaderSize(infoHeaderSize), m_BodySize(bodySize) {}

    static constexpr int f_Public_GetLength() { return 5; }
    RecordBytes f_Public_GetEncodedBytes() const;
    void f_Public_Decode(RecordBytesView encodedBytes, int startIndex);

    std::uint8_t m_Version = 1;
    int m_InfoHeaderSize = 0;
    int m_BodySize = 0;  ///< Only its low 16 bits are stored, so readers go by the end of the data.
};

struct RECORD_INFO_HEADER_BYTES_DATA {
    RECORD_INFO_HEADER_BYTES_DATA() = default;
    RECORD_INFO_HEADER_BYTES_DATA(int cargoLevel, int mapIndex) : m_CargoLevel(cargoLevel), m_MapIndex(mapIndex) {}

    static constexpr int f_Public_GetLength() { return 2; }
    RecordBytes f_Public_GetEncodedBytes() const;
    void f_Public_Decode(RecordBytesView encodedBytes, int startIndex);

    int m_CargoLevel = 0;  ///< The account level of the trader's owner, which selects the trader's HP.
    int m_MapIndex = 0;
};

struct RECORD_COMMAND_SPAWN_BYTES_DATA {
    RECORD_COMMAND_SPAWN_BYTES_DATA() = default;
    RECORD_COMMAND_SPAWN_BYTES_DATA(CARD_LEVEL_DATA cardLevelData, Vec3 position, Vec3 angle)
        : m_CardLevelData(cardLevelData), m_Position(position), m_Angle(angle) {}

    static constexpr int f_Public_GetLength() { return 22; }
    RecordBytes f_Public_GetEncodedBytes() const;
    void f_Public_Decode(RecordBytesView encodedBytes, int startIndex);

    CARD_LEVEL_DATA m_CardLevelData;
    Vec3 m_Position{};
    Vec3 m_Angle{};  ///< Only the turn about the vertical axis is stored.
};

struct RECORD_COMMAND_CHAT_BYTES_DATA {
    RECORD_COMMAND_CHAT_BYTES_DATA() = default;
    explicit RECORD_COMMAND_CHAT_BYTES_DATA(EMOTICON_TYPE emoticonType) : m_EmoticonType(emoticonType) {}

    static constexpr int f_Public_GetLength() { return 1; }
    RecordBytes f_Public_GetEncodedBytes() const;
    void f_Public_Decode(RecordBytesView encodedBytes, int startIndex);

    EMOTICON_TYPE m_EmoticonType{};
};

/// One command of a record; its type says which of the two data members counts.
struct DECODED_DATA {
    Vec3 m_TraderPosition{};
    JOB_TYPE m_JobType = JOB_TYPE::PROTECTOR;
    RECORD_COMMAND_TYPE m_RecordCommandType = RECORD_COMMAND_TYPE::CMD_SPAWN;
    RECORD_COMMAND_SPAWN_BYTES_DATA m_Cmd_SpawnBytesData;
    RECORD_COMMAND_CHAT_BYTES_DATA m_Cmd_ChatBytesData;
};

/// Reads a record's headers and then its commands in order. Records come from other players, so
/// the reading ends for good at the first thing that is not a whole command.
class cRecordReader {
public:
    cRecordReader() = default;
    explicit cRecordReader(std::string_view recordText);

    /// The next command, or nothing once the record has ended.
    std::optional<DECODED_DATA> f_Public_Next();

    bool _isEndOfData() const { return m_Decoder._isEndOfData(); }
    const RECORD_GENERAL_HEADER_BYTES_DATA& _generalHeader() const { return m_DecodeGeneralHeaderData; }
    const RECORD_INFO_HEADER_BYTES_DATA& _infoHeader() const { return m_DecodeInfoHeaderData; }

private:
    void f_Private_Decode_DecodeHeader();
    template <class Data>
    bool f_Private_DecodeData(Data& data, int length);
    std::nullopt_t f_Private_Stop();

    cRecordBytesDecoder m_Decoder;
    RECORD_GENERAL_HEADER_BYTES_DATA m_DecodeGeneralHeaderData;
    RECORD_INFO_HEADER_BYTES_DATA m_DecodeInfoHeaderData;
};

/// Frames a command's data.
RecordBytes f_Record_FrameCommand(RECORD_COMMAND_TYPE type, Vec3 traderPosition, JOB_TYPE jobType,
                                  RecordBytesView data);
/// Puts the two headers in front of a body of framed commands.
cRecordBytesEncoder f_Record_AddHeaders(const RECORD_INFO_HEADER_BYTES_DATA& infoHeader, RecordBytesView body);
/// The text of a whole record made of the given commands.
std::string f_Record_Compose(const RECORD_INFO_HEADER_BYTES_DATA& infoHeader, std::span<const DECODED_DATA> commands);

}  // namespace duskwend
