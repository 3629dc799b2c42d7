#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cPoknPomProperties final : public cCharacterProperties {
public:
    float m_AOESkillRadius = 4;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOESkillRadius", m_AOESkillRadius);
    }
};

/// Once in its life, as soon as it is free to, it sends the friends around it after its own target.
class cPoknPomController final : public cCharacterController {
public:
    float _AOESkillRadius() const { return m_AOESkillRadius; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    bool f_Protected_Virtual_Skill_CanCastSkill() override;
    void f_Protected_Virtual_Skill_ChangeToCastSkillState() override;
    void f_Protected_Virtual_Skill_ProcessSkillEvent() override;

    bool m_CanCastSkill = true;
    float m_AOESkillRadius = 0;
};

}  // namespace duskwend
