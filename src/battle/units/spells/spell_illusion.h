#pragma once

#include "battle/units/spells/spell_base.h"

namespace duskwend {

/// Calls waves of small troops, each drawn at random, onto a circle around itself.
class cSpellIllusion final : public cSpellBase {
public:
    void configure(Fields& fields) override;

private:
    void OnInit() override;
    void f_Callback_Summon();
    std::vector<Vec3> f_Private_FindSummonPosition(Vec3 position, int total) const;

    int m_SummonCount = 0;
    float m_SummonRadius = 0;
    float m_DeltaTime = 0;
    float m_DurationTime = 0;
};

}  // namespace duskwend
