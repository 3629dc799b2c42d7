/*
 * Converts card identities to and from text. Short names count from 1 and stored numbers from 0,
 * so each direction shifts by one.
 */
#include "data/card_id.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <span>

namespace duskwend {
namespace {

// Indexed by enumerator number, so the order must match CHAR_CARD_ID. A forgotten entry would
// still compile, as an empty name.
constexpr std::array<std::string_view, static_cast<int>(CHAR_CARD_ID::TOTAL)> k_TroopMembers = {
    "C001_BIG_CROOD",      "C002_MONKEY",   "C003_GOLEM",    "C004_CHUN_RIDER", "C005_SPEAR_LADY", "C006_DODO",
    "C007_SHAMAN",         "C008_SOUSOU",   "C009_CHAMPION", "C010_CONCA",      "C011_MUMMY",      "C012_CONCACON",
    "C013_CAPTAIN_TURTLE", "C014_KONDRILL", "C015_BULBA",    "C016_EWE",        "C017_POC_POM",    "C018_DADA_OH",
};

constexpr std::array<std::string_view, static_cast<int>(SPELL_CARD_ID::TOTAL)> k_SpellMembers = {
    "S001_STONE_RAIN", "S002_METEOR", "S003_HEAL", "S004_ROOT", "S005_ILLUSION", "S006_POISON", "S007_RAGE",
};

}  // namespace

CARD_ID::CARD_ID(std::string_view objectName) {
    m_CardType = objectName.starts_with('c') || objectName.starts_with('C') ? CARD_TYPE::CHAR : CARD_TYPE::SPELL;
    unsigned short number = 0;
    // Parsing starts after the letter. Without digits `number` stays 0 and the card gets -1, while
    // "c003" gives 2.
    if (!objectName.empty()) std::from_chars(objectName.data() + 1, objectName.data() + objectName.size(), number);
    m_CardIDNumber = number - 1;
}

std::string CARD_ID::_name() const {
    return fmt::format("{}{:03}", _isTroop() ? 'c' : 's', m_CardIDNumber + 1LL);
}

std::string CARD_ID::_memberName() const {
    using Names = std::span<const std::string_view>;
    const Names names = _isTroop() ? Names(k_TroopMembers) : Names(k_SpellMembers);
    // A negative number becomes a huge index here, so the one comparison below rejects both ends.
    const auto index = static_cast<std::size_t>(m_CardIDNumber);
    return index < names.size() ? std::string(names[index]) : _name();
}

}  // namespace duskwend
