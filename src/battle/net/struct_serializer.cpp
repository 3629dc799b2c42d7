/*
 * Writes game records to a message and reads them back, one write and read pair for each record
 * type. Both halves of a pair list the same fields in the same order, and since the bytes carry no
 * tags, that order is the format itself. Adding, moving or dropping a field therefore means
 * changing both halves together, and both peers must run the same layout.
 */
#include "battle/net/struct_serializer.h"

namespace duskwend {
namespace {

// The fold over the comma operator runs strictly left to right, so the argument order is the byte
// order.
template <class... Fields>
void f_WriteAll(platform::net::Writer& writer, const Fields&... fields) {
    (writer.write(fields), ...);
}

// Each field's declared type selects the decoder, so changing a member's type in its struct
// changes the layout even though no line here changes.
template <class... Fields>
void f_ReadAll(platform::net::Reader& reader, Fields&... fields) {
    ((fields = reader.read<Fields>()), ...);
}

}  // namespace

void cNetworkStructSerializer::f_Write_CHARACTER_SETTINGS(Writer& writer, const CHARACTER_SETTINGS& value) {
    f_WriteAll(writer, value.m_IsSummonCharacter, value.m_IsBotCharacter, value.m_CharacterLevel,
               value.m_CharacterCurrentHP, value.m_CharacterJobType);
}

CHARACTER_SETTINGS cNetworkStructSerializer::f_Read_CHARACTER_SETTINGS(Reader& reader) {
    CHARACTER_SETTINGS value;
    f_ReadAll(reader, value.m_IsSummonCharacter, value.m_IsBotCharacter, value.m_CharacterLevel,
              value.m_CharacterCurrentHP, value.m_CharacterJobType);
    // The record is returned only once every field has been read; if a read throws, the caller
    // gets no half-filled value.
    return value;
}

void cNetworkStructSerializer::f_Write_SYNC_VARS(Writer& writer, const SYNC_VARS& value) {
    f_WriteAll(writer, value.m_CurrentHP, value.m_Position, value.m_Destination, value.m_EulerAngles, value.m_State);
}

SYNC_VARS cNetworkStructSerializer::f_Read_SYNC_VARS(Reader& reader) {
    SYNC_VARS value;
    f_ReadAll(reader, value.m_CurrentHP, value.m_Position, value.m_Destination, value.m_EulerAngles, value.m_State);
    return value;
}

void cNetworkStructSerializer::f_Write_PLAYER_DATA(Writer& writer, const PLAYER_DATA& value) {
    f_WriteAll(writer, value.m_AliasID, value.m_SelectedTroops, value.m_JobType, value.m_PlayerLevel,
               value.m_PlayerName, value.m_PlayerRank);
}

PLAYER_DATA cNetworkStructSerializer::f_Read_PLAYER_DATA(Reader& reader) {
    PLAYER_DATA value;
    f_ReadAll(reader, value.m_AliasID, value.m_SelectedTroops, value.m_JobType, value.m_PlayerLevel, value.m_PlayerName,
              value.m_PlayerRank);
    return value;
}

void cNetworkStructSerializer::f_Write_CARD_ID(Writer& writer, CARD_ID value) {
    f_WriteAll(writer, value.m_CardIDNumber, value.m_CardType);
}

CARD_ID cNetworkStructSerializer::f_Read_CARD_ID(Reader& reader) {
    CARD_ID value;
    f_ReadAll(reader, value.m_CardIDNumber, value.m_CardType);
    return value;
}

void cNetworkStructSerializer::f_Write_CARD_LEVEL_DATA(Writer& writer, const CARD_LEVEL_DATA& value) {
    f_Write_CARD_ID(writer, value.m_CardID);
    writer.write(value.m_Level);
}

CARD_LEVEL_DATA cNetworkStructSerializer::f_Read_CARD_LEVEL_DATA(Reader& reader) {
    // The ID is read in a statement of its own, ahead of the level, to match the writer. The level
    // is taken with readPackedInt, so the plain write of m_Level must produce that packed form.
    const CARD_ID cardID = f_Read_CARD_ID(reader);
    return {cardID, reader.readPackedInt()};
}

}  // namespace duskwend
