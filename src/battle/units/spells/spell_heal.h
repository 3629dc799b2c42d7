#pragma once

#include "battle/units/spells/spell_base.h"

namespace duskwend {

/// Heals its own side in pulses while they stay inside, and the trader if the protector cast it.
class cSpellHeal final : public cSpellBase {
public:
    void configure(Fields& fields) override;
    void onTriggerEnter(Node& other) override;
    void onTriggerExit(Node& other) override;

private:
    void OnInit() override;
    void f_Callback_Heal();

    int m_HP = 0;
    float m_DeltaTime = 0;
    float m_DurationTime = 0;
};

}  // namespace duskwend
