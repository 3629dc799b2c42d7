/*
 * The radius configured in the properties type feeds the controller's own copy in OnInit, and each
 * attack reads that copy, not the property.
 */
#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cSouSouProperties final : public cCharacterProperties {
public:
    float m_AOE_Radius = 1.5f;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOE_Radius", m_AOE_Radius);
    }
};

/// Each blow hits every enemy around.
class cSouSouController final : public cCharacterController {
public:
    float _AOERadius() const { return m_AOERadius; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    void f_Behaviour_Attack() override;

    // Stays zero until OnInit has run.
    float m_AOERadius = 0;
};

}  // namespace duskwend
