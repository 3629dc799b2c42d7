#pragma once

#include "battle/units/troops/range_character_controller.h"
#include "battle/units/troops/splash_shooter.h"

namespace duskwend {

class cBulbaProperties final : public cCharacterProperties {
public:
    float m_AOEDamageRadius = 1.5f;
    int m_ConvertRate = 199;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOEDamageRadius", m_AOEDamageRadius);
        fields.read("m_ConvertRate", m_ConvertRate);
    }
};

/// Swallows an enemy troop and spits it out on her own side, after a time that grows with its health. Meanwhile, and
/// against the trader, she shoots like any other ranged troop.
class cBulbaController final : public cWalkingRangeCharacterController, public cSplashShooter {
public:
    int _convertRate() const { return m_ConvertRate; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    void f_Behaviour_AfterSpawn_Step2() override;
    void f_Behaviour_EnemyInSeeZone(NodeRef entityGO) override;
    void f_Behaviour_EnemyInAttackZone(NodeRef entityGO) override;
    void f_Behaviour_AfterDelayAttack() override;
    void f_Behaviour_AfterCastSkill() override;
    void f_Protected_Virtual_Skill_MainProcess() override {}
    void f_Protected_Virtual_Skill_ChangeToCastSkillState() override;
    void f_Protected_Virtual_Skill_ProcessSkillEvent() override;
    void f_Protected_Virtual_Common_ChangeUnknownState() override;
    void f_Protected_Virtual_Common_ProcessDead() override;

    /// Both look for a victim and return it; the first only between actions.
    NodeRef f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill1();
    NodeRef f_Private_EnemyGO_FindNewCheckAndSet_ProcessCastSkill2();
    void f_Private_Callback_DelayCastSkill();
    void f_Private_Summon();

    /// False from the start of a cast until the victim is back, or the cast has come to nothing.
    bool m_CanCastSkill = true;
    /// Hit points digested in a second.
    int m_ConvertRate = 1;
    CARD_ID m_EnemyCardID;
    CHARACTER_SETTINGS m_EnemyCharacterSettings;
    /// Where she died, once her body has been put away.
    std::optional<Vec3> m_FallPosition;
};

}  // namespace duskwend
