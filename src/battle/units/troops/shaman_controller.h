#pragma once

#include "battle/units/troops/range_character_controller.h"
#include "battle/units/troops/splash_shooter.h"

namespace duskwend {

class cShamanProperties final : public cCharacterProperties {
public:
    float m_AOEDamageRadius = 1.5f;
    /// Counts outside testing too: the card has no such number.
    float m_SummonDelayTime = 6;
    int m_SummonTotal = 2;
    int m_SummonLevel = 3;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOEDamageRadius", m_AOEDamageRadius);
        fields.read("m_SummonDelayTime", m_SummonDelayTime);
        fields.read("m_SummonTotal", m_SummonTotal);
        fields.read("m_SummonLevel", m_SummonLevel);
    }
};

/// Raises mummies whenever it is rested and has fewer than four, enemy in sight or not.
class cShamanController final : public cWalkingRangeCharacterController, public cSplashShooter {
public:
    int _mummyLevel() const { return m_MummyLevel; }
    int _summonTotal() const { return m_SummonTotal; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    bool f_Protected_Virtual_Skill_CanCastSkill() override;
    void f_Protected_Virtual_Skill_ChangeToCastSkillState() override;
    void f_Protected_Virtual_Skill_ProcessSkillEvent() override;
    void f_Private_Callback_DelaySummonSkill() { m_CanSummon = true; }

    Handle<cShamanProperties> m_DetailProperties;
    bool m_CanSummon = true;
    /// The "dummy_alive" of each of its mummies, which goes when the mummy dies.
    std::vector<NodeRef> m_ChildList;
    int m_MummyLevel = 0;
    int m_SummonTotal = 0;
};

}  // namespace duskwend
