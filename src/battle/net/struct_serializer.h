#pragma once

#include "battle/net/player_data.h"
#include "battle/units/character_types.h"
#include "platform/net/message.h"

namespace duskwend {

/// The byte layout of the game's records in match messages and synchronised state: their fields in a row, with no
/// tags or lengths between. A reader throws net::BadMessage when the bytes run out.
struct cNetworkStructSerializer {
    using Reader = platform::net::Reader;
    using Writer = platform::net::Writer;

    static void f_Write_CHARACTER_SETTINGS(Writer& writer, const CHARACTER_SETTINGS& value);
    static CHARACTER_SETTINGS f_Read_CHARACTER_SETTINGS(Reader& reader);
    static void f_Write_SYNC_VARS(Writer& writer, const SYNC_VARS& value);
    static SYNC_VARS f_Read_SYNC_VARS(Reader& reader);
    static void f_Write_PLAYER_DATA(Writer& writer, const PLAYER_DATA& value);
    static PLAYER_DATA f_Read_PLAYER_DATA(Reader& reader);
    static void f_Write_CARD_ID(Writer& writer, CARD_ID value);
    static CARD_ID f_Read_CARD_ID(Reader& reader);
    static void f_Write_CARD_LEVEL_DATA(Writer& writer, const CARD_LEVEL_DATA& value);
    static CARD_LEVEL_DATA f_Read_CARD_LEVEL_DATA(Reader& reader);
};

// These let a PLAYER_DATA be the argument of a remote call.

inline void writeValue(platform::net::Writer& writer, const PLAYER_DATA& value) {
    cNetworkStructSerializer::f_Write_PLAYER_DATA(writer, value);
}

inline void readValue(platform::net::Reader& reader, PLAYER_DATA& value) {
    value = cNetworkStructSerializer::f_Read_PLAYER_DATA(reader);
}

}  // namespace duskwend
