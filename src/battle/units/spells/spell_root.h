#pragma once

#include "battle/units/spells/spell_speed_area.h"

namespace duskwend {

/// Holds the enemy troops on the ground where they stand. They can still strike at what is in reach.
class cSpellRoot final : public cSpellSpeedArea {
public:
    void configure(Fields& fields) override;

private:
    void OnInit() override;
    Handle<cCharacterController> f_Protected_AffectedTroopOf(const Node& volume) const override;
    void f_Protected_SetInArea(cCharacterController& troop, bool isInArea) override;

    float m_DurationTime = 0;
};

}  // namespace duskwend
