#pragma once

#include "battle/units/spells/spell_speed_area.h"

namespace duskwend {

/// Slows the enemy troops inside and wears them down in pulses. It spares the trader.
class cSpellPoison final : public cSpellSpeedArea {
public:
    void configure(Fields& fields) override;

private:
    void OnInit() override;
    Handle<cCharacterController> f_Protected_AffectedTroopOf(const Node& volume) const override;
    void f_Protected_SetInArea(cCharacterController& troop, bool isInArea) override;

    int m_Damage = 0;
    float m_SlowMoveMultiple = 1;
    float m_DeltaTime = 0;
    float m_TotalTime = 0;
};

}  // namespace duskwend
