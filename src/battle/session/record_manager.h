#pragma once

#include <optional>
#include <vector>

#include "battle/session/record_format.h"

namespace duskwend {

/// Writes the record of the running battle, and plays an earlier record into it.
///
/// Playback goes by the trader's progress, not by time. The next command waits in a small trigger volume (cBotTrigger)
/// at the spot where the trader stood when it was recorded. When the trader touches that, the command is carried out
/// and the one after it gets its trigger, so there is never more than one.
class cRecordManager {
public:
    // Writing

    /// The trader, whose position stamps each command. Nothing is recorded before there is one.
    void f_Public_SetTraderTransform(NodeRef traderTransform) { m_TraderTransform = traderTransform; }
    void f_Public_Cmd_Spawn(CARD_LEVEL_DATA cardLevelData, Vec3 position, Vec3 angle, JOB_TYPE jobType);
    void f_Public_Cmd_Chat(EMOTICON_TYPE emoticonType, JOB_TYPE jobType);
    void f_Public_Encode_SetInfoHeader(int cargoLevel, int mapIndex);
    /// Finishes the record and gives its text; "" while the info header has not been set.
    std::string f_Public_Encode_GetStringData();

    // Playback

    /// Plays the commands of one side as the opponent.
    void f_Public_Decode_DecodeStringForBot(std::string_view encodedString, JOB_TYPE botJobType);
    /// Plays the commands of both sides.
    void f_Public_Decoded_DecodeString(std::string_view encodedString);
    int f_Public_Decode_GetTraderLevel() const { return m_Decoder._infoHeader().m_CargoLevel; }
    /// The trader has reached the trigger of this command.
    void f_Public_BotTrigger(int cachedIndex);

    bool _isDecoding() const { return m_IsDecoding; }
    /// Every command of the record has been carried out.
    bool _isDecodeDone() const { return m_Decoder._isEndOfData() && !m_HasLastDecodedData; }

private:
    void f_Private_AddCommand(RECORD_COMMAND_TYPE type, JOB_TYPE jobType, RecordBytesView data);
    void f_Private_Decode_ContinueExtract();
    void f_Private_PlaceTrigger(const DECODED_DATA& command);

    NodeRef m_TraderTransform;
    cRecordBytesEncoder m_Encoder;
    std::optional<RECORD_INFO_HEADER_BYTES_DATA> m_EncodeInfoHeaderData;
    bool m_IsAlreadyAddHeaderToRecord = false;

    cRecordReader m_Decoder;
    /// Every command that got a trigger; a trigger names its command by the place in this list.
    std::vector<DECODED_DATA> m_CacheTriggerDecodedDataList;
    bool m_HasLastDecodedData = false;
    bool m_IsDecoding = false;
    bool m_IsBotting = false;
    JOB_TYPE m_BotJobType = JOB_TYPE::PROTECTOR;
};

}  // namespace duskwend
