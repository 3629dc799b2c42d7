/*
 * Turns ids, enum members and rank points into the names under which templates, sprites and texts
 * are found. Most conversions look a position up in a constant table through f_NameOr, which gives
 * a fallback instead of failing on an unknown value. Card names and ranks come from cDataManager
 * instead, so those conversions need its instance to exist. Nothing here keeps any state.
 */
#include "shell/convertor.h"

#include <algorithm>
#include <array>

#include "data/data_manager.h"
#include "shell/ui_helpers.h"

namespace duskwend {
namespace {

template <std::size_t N>
using Names = std::array<std::string_view, N>;

// The order must match TAG_INDEX, because the member's value is the position in this table and the
// search by text casts the position back.
constexpr Names<7> k_Tags = {"ATTACKER_BULLET", "PROTECTOR_BULLET", "ATTACKER",       "PROTECTOR",
                             "TRADER",          "ATTACKER_SPELL",   "PROTECTOR_SPELL"};
constexpr std::string_view k_UnknownTag = "UNKNOWN";
constexpr Names<5> k_Spells = {"Stone Rain", "Meteor", "Heal", "Root", "Illusion"};
// The position is the egg's id: 0 to 3 are free, 4 to 6 are quest eggs, and 7 to 11 each have a
// colour of their own.
constexpr Names<12> k_EggKinds = {"free",  "free", "free",  "free",  "quest",  "quest",
                                  "quest", "blue", "green", "brown", "purple", "red"};
constexpr Names<3> k_Maps = {"txt_map1_baobabvalley", "txt_map2_mammothhill", "txt_map3_fireflyswamp"};
constexpr Names<3> k_SortOrders = {"txt_by_troop", "txt_by_spell", "txt_by_rarity"};
constexpr Names<10> k_Emoticons = {"gui_emo1",  "gui_emo2",  "gui_emo3",  "gui_emo4",  "gui_word1",
                                   "gui_word2", "gui_word3", "gui_word4", "gui_word5", "gui_word6"};

constexpr int k_EggIDsPerMap = 20;

// The cast to an unsigned type lets one comparison catch both ends: -1 becomes a huge position and
// gets the fallback, just as N does.
template <std::size_t N, class Index>
std::string_view f_NameOr(const Names<N>& names, Index index, std::string_view fallback) {
    const auto position = static_cast<std::size_t>(index);
    return position < N ? names[position] : fallback;
}

std::string_view f_EggKind(int eggID) {
    // Two reward eggs lie outside the numbering and look like quest eggs.
    if (eggID == 11000 || eggID == 100000) return "quest";
    return f_NameOr(k_EggKinds, eggID, "blue");
}

const CARD_PROPERTIES_INFO& f_CardInfo(CARD_ID cardID) {
    return cDataManager::Instance()->m_CardManager.f_Public_Common_GetCardPropertiesInfo(cardID);
}

}  // namespace

std::string cConvertor::f_Convert_Tag_To_String(TAG_INDEX tag) {
    return std::string(f_NameOr(k_Tags, tag, k_UnknownTag));
}

// Compares without building a string. A value that is no member matches the text "UNKNOWN".
bool cConvertor::f_Convert_Tag_To_StringAndCheck(std::string_view tagName, TAG_INDEX tagIndex) {
    return tagName == f_NameOr(k_Tags, tagIndex, k_UnknownTag);
}

TAG_INDEX cConvertor::f_Convert_TagString_To_TagIndex(std::string_view tagString) {
    const auto found = std::ranges::find(k_Tags, tagString);
    return found == k_Tags.end() ? TAG_INDEX::TRADER : static_cast<TAG_INDEX>(found - k_Tags.begin());
}

std::string cConvertor::f_Convert_CardID_To_SpriteName(CARD_ID cardID) {
    return f_CardInfo(cardID).m_SpriteName;
}

std::string cConvertor::f_Convert_CardID_To_Prefabname(CARD_ID cardID) {
    return f_CardInfo(cardID).m_PrefabName;
}

std::string cConvertor::f_Convert_SpellCardID_To_SpellName(int spellID) {
    return std::string(f_NameOr(k_Spells, spellID, "No Name"));
}

Color cConvertor::f_Convert_Rarity_To_Color(RARITY_TYPE type) {
    switch (type) {
        case RARITY_TYPE::COMMON: return f_Rgb(71, 197, 255);
        case RARITY_TYPE::RARE: return f_Rgb(48, 255, 32);
        case RARITY_TYPE::EPIC: return f_Rgb(221, 32, 255);
        case RARITY_TYPE::LEGENDARY: return f_Rgb(255, 205, 31);
    }
    // Reached only by a value that is no member of RARITY_TYPE, such as a number cast to it; the
    // colour is then white.
    return f_Rgb(255, 255, 255);
}

std::string cConvertor::f_Convert_EggID_To_Prefabname(int eggID) {
    return std::string("icon_egg_").append(f_EggKind(eggID));
}

std::string cConvertor::f_Convert_EggID_To_LanguageID(int eggID) {
    return std::string("txt_egg_name_").append(f_EggKind(eggID));
}

// Ids count from 0 and maps from 1: eggs 0 to 19 belong to map 1, and egg 20 is the first of map
// 2.
int cConvertor::f_Convert_EggID_To_MapID(int eggID) {
    return eggID / k_EggIDsPerMap + 1;
}

std::string cConvertor::f_Convert_MapID_To_LanguageID(int mapID) {
    // Map 1 is at position 0. Map 0 becomes -1 and map 4 becomes 3, both outside the table, so
    // they get the first map's name. The long long constant keeps the subtraction from overflowing
    // for the smallest int.
    return std::string(f_NameOr(k_Maps, mapID - 1LL, k_Maps.front()));
}

std::string cConvertor::f_Convert_SortType_To_LanguageID(SORT_TYPE sortType) {
    return std::string(f_NameOr(k_SortOrders, sortType, k_SortOrders.front()));
}

std::string cConvertor::f_Convert_EmoticonType_To_Prefabname(EMOTICON_TYPE emoticonType) {
    return std::string(f_NameOr(k_Emoticons, emoticonType, k_Emoticons.front()));
}

int cConvertor::f_Convert_Rank_To_MapIndex(int rankPoint) {
    const int rank = cDataManager::Instance()->m_RankManager.f_Public_CheckRank(rankPoint);
    // Ranks above the last map stay on it: rank 0 gives map 1, rank 2 gives map 3, and so does
    // rank 5.
    return std::min(rank + 1, static_cast<int>(k_Maps.size()));
}

}  // namespace duskwend
