#pragma once

#include <memory>
#include <string>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

/// A card's element of the catalogue table, shared by every copy of its entry.
class cCardNode {
public:
    cCardNode() = default;
    explicit cCardNode(Json element) : m_Element(std::make_shared<const Json>(std::move(element))) {}

    /// Null for a card that is not in the catalogue.
    const Json& _json() const;
    const Json& operator[](std::string_view key) const { return _json()[key]; }
    bool isNull() const { return !m_Element; }

private:
    std::shared_ptr<const Json> m_Element;
};

/// One entry of the card catalogue. assets/tables/troops.json explains the keys.
struct CARD_PROPERTIES_INFO {
    CARD_ID m_CardID;
    std::string m_TroopName;
    std::string m_PrefabName;
    std::string m_SpriteName;
    /// Energy for a troop, seconds of cool-down for a spell.
    int m_Cost = 0;
    RARITY_TYPE m_Rarity = RARITY_TYPE::COMMON;
    int m_UnlockLocation = 0;
    int m_ReleaseLocation = 0;
    int m_MaxLevel = 0;
    int m_TroopType = 0;
    int m_CompositionValue_HP = 0;
    int m_CompositionValue_Damage = 0;
    int m_CompositionValue_SpecialAbilities = 0;
    float m_MoveSpeed = 0;
    float m_AttackDelayDuration = 0;
    /// For the values that only some cards have.
    cCardNode m_Node;

    int f_GetCurrentHP(int level) const { return m_Node["HPLVU"][level].asInt(); }
    int f_GetCurrentDamage(int level) const { return m_Node["DMGLVU"][level].asInt(); }
    int f_GetCurrentEXP(int level) const { return m_Node["EXPLVU"][level].asInt(); }

    static CARD_PROPERTIES_INFO f_FromTable(CARD_ID cardID, const Json& node);
};

}  // namespace duskwend
