#pragma once

#include <string>
#include <string_view>

#include "data/card_id.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

/// From ids to the names of tags, templates, sprites and texts.
class cConvertor {
public:
    /// "UNKNOWN" for a value that is no member.
    static std::string f_Convert_Tag_To_String(TAG_INDEX tag);
    static bool f_Convert_Tag_To_StringAndCheck(std::string_view tagName, TAG_INDEX tagIndex);
    /// TRADER for a text that is no tag.
    static TAG_INDEX f_Convert_TagString_To_TagIndex(std::string_view tagString);

    static std::string f_Convert_CardID_To_SpriteName(CARD_ID cardID);
    static std::string f_Convert_CardID_To_Prefabname(CARD_ID cardID);
    static std::string f_Convert_SpellCardID_To_SpellName(int spellID);
    static Color f_Convert_Rarity_To_Color(RARITY_TYPE type);

    /// The name of both the egg's icon template and its sprite.
    static std::string f_Convert_EggID_To_Prefabname(int eggID);
    static std::string f_Convert_EggID_To_LanguageID(int eggID);
    static int f_Convert_EggID_To_MapID(int eggID);

    static std::string f_Convert_MapID_To_LanguageID(int mapID);
    static std::string f_Convert_SortType_To_LanguageID(SORT_TYPE sortType);
    static std::string f_Convert_EmoticonType_To_Prefabname(EMOTICON_TYPE emoticonType);
    /// The map on which a player with these rank points fights.
    static int f_Convert_Rank_To_MapIndex(int rankPoint);
};

}  // namespace duskwend
