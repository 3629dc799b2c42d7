#pragma once

#include "battle/units/spells/spell_speed_area.h"

namespace duskwend {

/// Its own side's troops move and strike faster while they are inside. All its numbers are its template's.
class cSpellRage final : public cSpellSpeedArea {
public:
    void configure(Fields& fields) override;

private:
    void OnInit() override;
    Handle<cCharacterController> f_Protected_AffectedTroopOf(const Node& volume) const override;
    void f_Protected_SetInArea(cCharacterController& troop, bool isInArea) override;

    float m_HasteMoveMultiple = 1;
    float m_HasteAttackMultiple = 1;
    float m_DurationTime = 0;
};

}  // namespace duskwend
