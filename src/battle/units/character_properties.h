#pragma once

#include "battle/units/character_types.h"

namespace duskwend {

struct CARD_PROPERTIES_INFO;

/// Whether troops and spells take their numbers from their templates instead of the card catalogue.
bool f_IsTestingCharacterData();

/// A troop's stats. They start as the template's and are replaced by the card's, unless testing.
class cCharacterProperties : public Component {
public:
    float m_MoveSpeed = 0;
    int m_TotalHP = 0;
    int m_Damage = 0;
    /// Seconds of rest after each attack.
    float m_DelayAttackDuration = 0;
    int m_CurrentHP = 0;

    void configure(Fields& fields) override;
    void awake() override { m_CurrentHP = m_TotalHP; }

    void f_Public_SetCharacterData(const CARD_PROPERTIES_INFO& cardInfo, int charLevel);
    void f_Public_SetCurrentHP(int hp);
    bool _isLostHP() const { return m_CurrentHP < m_TotalHP; }
    float _percentHP() const { return static_cast<float>(m_CurrentHP) / static_cast<float>(m_TotalHP); }
    virtual DAMAGE_INFO f_Public_GetDamageInfo(CARD_LEVEL_DATA cardLevelData) const {
        return {m_Damage, cardLevelData};
    }
};

}  // namespace duskwend
