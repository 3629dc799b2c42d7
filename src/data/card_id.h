#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace duskwend {

// The numbers of these enumerations are stored in saves, tables and messages.

enum class CARD_TYPE { CHAR, SPELL };

enum class RARITY_TYPE { COMMON, RARE, EPIC, LEGENDARY };

enum class CHAR_CARD_ID {
    C001_BIG_CROOD,
    C002_MONKEY,
    C003_GOLEM,
    C004_CHUN_RIDER,
    C005_SPEAR_LADY,
    C006_DODO,
    C007_SHAMAN,
    C008_SOUSOU,
    C009_CHAMPION,
    C010_CONCA,
    C011_MUMMY,
    C012_CONCACON,
    C013_CAPTAIN_TURTLE,
    C014_KONDRILL,
    C015_BULBA,
    C016_EWE,
    C017_POC_POM,
    C018_DADA_OH,
    TOTAL,
};

enum class SPELL_CARD_ID {
    S001_STONE_RAIN,
    S002_METEOR,
    S003_HEAL,
    S004_ROOT,
    S005_ILLUSION,
    S006_POISON,
    S007_RAGE,
    TOTAL,
};

/// The order of the army screen's card list.
enum class SORT_TYPE { S01_BY_CHAR, S02_BY_SPELL, S03_BY_RARITY };

/// The identity of a card. A troop or spell enumerator converts to it, so `id == CHAR_CARD_ID::C003_GOLEM` compares
/// both kind and number.
struct CARD_ID {
    int m_CardIDNumber = 0;
    CARD_TYPE m_CardType = CARD_TYPE::CHAR;

    constexpr CARD_ID() = default;
    constexpr CARD_ID(int cardIDNumber, CARD_TYPE cardType) : m_CardIDNumber(cardIDNumber), m_CardType(cardType) {}
    constexpr CARD_ID(int cardIDNumber, int cardTypeNumber)
        : CARD_ID(cardIDNumber, static_cast<CARD_TYPE>(cardTypeNumber)) {}
    constexpr CARD_ID(CHAR_CARD_ID troop) : CARD_ID(static_cast<int>(troop), CARD_TYPE::CHAR) {}
    constexpr CARD_ID(SPELL_CARD_ID spell) : CARD_ID(static_cast<int>(spell), CARD_TYPE::SPELL) {}
    /// From a short name such as "c001" or "s003". A name without a number gives number -1, which no card has.
    explicit CARD_ID(std::string_view objectName);

    constexpr CHAR_CARD_ID _charCardID() const { return static_cast<CHAR_CARD_ID>(m_CardIDNumber); }
    constexpr SPELL_CARD_ID _spellCardID() const { return static_cast<SPELL_CARD_ID>(m_CardIDNumber); }
    constexpr bool _isTroop() const { return m_CardType == CARD_TYPE::CHAR; }
    /// The short name, which card buttons and troop objects carry.
    std::string _name() const;
    /// The name of the card's enumerator, such as "C001_BIG_CROOD"; the short name for a card that has none.
    std::string _memberName() const;

    constexpr bool f_Public_IsEqual(CARD_ID other) const { return *this == other; }
    constexpr bool operator==(const CARD_ID&) const = default;
    /// Catalogue order: troops before spells, each by number.
    constexpr std::strong_ordering operator<=>(const CARD_ID& other) const {
        return std::pair(m_CardType, m_CardIDNumber) <=> std::pair(other.m_CardType, other.m_CardIDNumber);
    }
};

/// A card at a level. Levels count from 0.
struct CARD_LEVEL_DATA {
    CARD_ID m_CardID;
    int m_Level = 0;

    bool operator==(const CARD_LEVEL_DATA&) const = default;
};

/// A card as held in the collection or a deck; `m_Total` counts its copies.
struct CARD_TOTAL_DATA {
    CARD_ID m_CardID;
    int m_Level = 0;
    int m_Total = 0;

    bool operator==(const CARD_TOTAL_DATA&) const = default;
};

/// The battles won and lost with a card in the deck.
struct CARD_USED_DATA {
    CARD_ID m_CardID;
    int m_Total_Win = 0;
    int m_Total_Lose = 0;
};

}  // namespace duskwend

template <>
struct std::hash<duskwend::CARD_ID> {
    std::size_t operator()(duskwend::CARD_ID id) const noexcept {
        return static_cast<std::size_t>(id.m_CardIDNumber) * 2 + static_cast<std::size_t>(id.m_CardType);
    }
};
