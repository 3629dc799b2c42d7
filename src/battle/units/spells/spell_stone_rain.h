#pragma once

#include "battle/units/spells/spell_base.h"

namespace duskwend {

/// Strikes once, a moment after it is cast, at every enemy that has touched its area: once for each time that it came
/// in. Its template removes it.
class cSpellStoneRain final : public cSpellBase {
public:
    void configure(Fields& fields) override;
    void onTriggerEnter(Node& other) override;

private:
    void OnInit() override;
    void f_Callback_CalculateDamage();

    int m_Damage = 1000;
};

}  // namespace duskwend
