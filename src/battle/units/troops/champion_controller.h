#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cChampionProperties final : public cCharacterProperties {
public:
    float m_CriticalMultiple = 3;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_CriticalMultiple", m_CriticalMultiple);
    }
};

/// Every third blow, starting with the second, is a critical hit.
class cChampionController final : public cCharacterController {
public:
    float _criticalMultiple() const { return m_CriticalMultiple; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    void f_Behaviour_Attack() override;

    /// The number of the last blow, counting from 0.
    int m_AttackCount = -1;
    float m_CriticalMultiple = 1;
};

}  // namespace duskwend
