/*
 * Appends commands to a byte encoder while a battle runs, and plays a decoded record back one
 * command at a time. For writing, each command is framed with the trader's position, and the
 * headers go in front when the text is first asked for. For playback, a loop reads commands, drops
 * those of the wrong side or beyond repair, and puts down a trigger for the first that remains.
 * The trigger's index comes back through f_Public_BotTrigger, which replays the command and
 * resumes the loop, so playback stands still until the trader gets there.
 */
#include "battle/session/record_manager.h"

#include <algorithm>

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/bot_trigger.h"
#include "shell/log.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

/// Not a place on any map, nor one that distances can be worked out from.
bool f_IsNowhere(Vec3 position) {
    constexpr float k_Farthest = 10000;
    // The test is negated so that a NaN coordinate, for which <= is false, counts as nowhere too.
    return !(glm::length(position) <= k_Farthest);
}

/// Makes a command from outside safe to carry out; false when it is beyond repair.
bool f_MakePlayable(DECODED_DATA& command) {
    const bool hasSide = command.m_JobType == JOB_TYPE::PROTECTOR || command.m_JobType == JOB_TYPE::ATTACKER;
    if (!hasSide || f_IsNowhere(command.m_TraderPosition)) return false;
    if (command.m_RecordCommandType == RECORD_COMMAND_TYPE::CMD_CHAT) return true;

    CARD_LEVEL_DATA& card = command.m_Cmd_SpawnBytesData.m_CardLevelData;
    const CARD_PROPERTIES_INFO& info = f_Battle_Card(card.m_CardID);
    // A level out of range is repaired rather than refused: with a maximum of 10, level 99 becomes
    // 10 and -2 becomes 0. A card without a node or a position off the map does cost the command.
    card.m_Level = std::clamp(card.m_Level, 0, info.m_MaxLevel);
    return !info.m_Node.isNull() && !f_IsNowhere(command.m_Cmd_SpawnBytesData.m_Position);
}

}  // namespace

void cRecordManager::f_Public_Cmd_Spawn(CARD_LEVEL_DATA cardLevelData, Vec3 position, Vec3 angle, JOB_TYPE jobType) {
    f_Private_AddCommand(RECORD_COMMAND_TYPE::CMD_SPAWN, jobType,
                         RECORD_COMMAND_SPAWN_BYTES_DATA(cardLevelData, position, angle).f_Public_GetEncodedBytes());
}

void cRecordManager::f_Public_Cmd_Chat(EMOTICON_TYPE emoticonType, JOB_TYPE jobType) {
    f_Private_AddCommand(RECORD_COMMAND_TYPE::CMD_CHAT, jobType,
                         RECORD_COMMAND_CHAT_BYTES_DATA(emoticonType).f_Public_GetEncodedBytes());
}

void cRecordManager::f_Private_AddCommand(RECORD_COMMAND_TYPE type, JOB_TYPE jobType, RecordBytesView data) {
    if (!m_TraderTransform) return;
    m_Encoder.f_Add(f_Record_FrameCommand(type, m_TraderTransform->position(), jobType, data));
}

void cRecordManager::f_Public_Encode_SetInfoHeader(int cargoLevel, int mapIndex) {
    m_EncodeInfoHeaderData.emplace(cargoLevel, mapIndex);
}

std::string cRecordManager::f_Public_Encode_GetStringData() {
    if (!m_EncodeInfoHeaderData) {
        log::error("Chua Set Header cho Record");
        return "";
    }
    // std::exchange gives the old flag, so only the first call adds headers; a second would wrap
    // the finished record as if it were a body. The early return above leaves the flag alone, so a
    // call made after the info header is set still works.
    if (!std::exchange(m_IsAlreadyAddHeaderToRecord, true)) {
        m_Encoder = f_Record_AddHeaders(*m_EncodeInfoHeaderData, m_Encoder._bytesArrayData());
    }
    return m_Encoder.f_Public_GetString();
}

void cRecordManager::f_Public_Decode_DecodeStringForBot(std::string_view encodedString, JOB_TYPE botJobType) {
    cLog::Instance()->f_Debug(fmt::format("f_Public_DecodeStringForBot encodedString={}", encodedString));
    // The side filter has to be in place before the decoding starts, because that call already
    // picks the first command.
    m_IsBotting = true;
    m_BotJobType = botJobType;
    f_Public_Decoded_DecodeString(encodedString);
}

void cRecordManager::f_Public_Decoded_DecodeString(std::string_view encodedString) {
    m_IsDecoding = true;
    m_Decoder = cRecordReader(encodedString);
    f_Private_Decode_ContinueExtract();
}

void cRecordManager::f_Public_BotTrigger(int cachedIndex) {
    // A copy, so it stays valid however the list grows during the replay; at() throws for an index
    // that was never handed out.
    const DECODED_DATA command = m_CacheTriggerDecodedDataList.at(static_cast<std::size_t>(cachedIndex));
    const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
    if (command.m_RecordCommandType == RECORD_COMMAND_TYPE::CMD_CHAT) {
        screen->f_Public_Replay_Chat(command.m_Cmd_ChatBytesData.m_EmoticonType, command.m_JobType);
    } else {
        const RECORD_COMMAND_SPAWN_BYTES_DATA& spawn = command.m_Cmd_SpawnBytesData;
        screen->f_Public_Replay_Spawn(command.m_JobType, spawn.m_CardLevelData, spawn.m_Position, true);
    }
    f_Private_Decode_ContinueExtract();
}

/// Reads on until a command gets its trigger or the record ends.
void cRecordManager::f_Private_Decode_ContinueExtract() {
    // Cleared first, so that it stays false when the loop runs out and _isDecodeDone() can turn
    // true. For a bot playing the protector, a record of protector, attacker, protector gives
    // triggers 0 and 1; the attacker's command is read and dropped.
    m_HasLastDecodedData = false;
    while (std::optional<DECODED_DATA> command = m_Decoder.f_Public_Next()) {
        const bool isWanted = !m_IsBotting || command->m_JobType == m_BotJobType;
        if (!isWanted || !f_MakePlayable(*command)) continue;
        m_HasLastDecodedData = true;
        f_Private_PlaceTrigger(*command);
        return;
    }
}

void cRecordManager::f_Private_PlaceTrigger(const DECODED_DATA& command) {
    // The size before the push is the place the command is about to take: the first gets 0.
    const int index = static_cast<int>(m_CacheTriggerDecodedDataList.size());
    m_CacheTriggerDecodedDataList.push_back(command);
    const NodeRef trigger = cResourceController::Instance()->f_InstantiateAt("trigger_bot", command.m_TraderPosition);
    trigger->setName(fmt::format("trigger_bot{}", index));
    trigger->get<cBotTrigger>()->f_Public_SetArguments(this, index);
}

}  // namespace duskwend
