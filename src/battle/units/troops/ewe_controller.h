#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cEweProperties final : public cCharacterProperties {
public:
    int m_HealPoint = 70;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_HealPoint", m_HealPoint);
    }
};

/// The healer. She runs the ordinary states with wounded allies in the place of enemies: she walks to one, and her
/// "attack" heals it. A protector's Ewe counts the trader among her allies.
class cEweController final : public cCharacterController {
public:
    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;
    void f_Public_TriggerEnterSeeZone(Node& triggerGO) override;
    void f_Public_TriggerExitSeeZone(Node& triggerGO) override;
    void f_Public_TriggerEnterAttackZone(Node& triggerGO) override;
    void f_Public_TriggerExitOutOfAttackZone(Node& triggerGO) override;

private:
    void f_Behaviour_AfterSpawn_Step2() override;
    void f_Behaviour_EnemyInSeeZone(NodeRef /*entityGO*/) override {}
    void f_Behaviour_EnemyInAttackZone(NodeRef /*entityGO*/) override {}
    void f_Behaviour_AllyInAttackZone(NodeRef entityGO) override;
    void f_Behaviour_Attack() override;
    void f_Behaviour_EndOfAttack() override;
    void f_Behaviour_AfterDelayAttack() override;
    void f_Behaviour_AfterCastSkill() override { f_Behaviour_AfterDelayAttack(); }
    void f_Protected_Virtual_Skill_MainProcess() override;

    /// Changes nothing when nobody needs her.
    bool f_Private_FindNewAllyNeedToHealAndProcess();
    NodeRef f_Private_FindAllyNeedToHealInAttackZone() const;
    NodeRef f_Private_FindAllyNeedToHealInSeeZone() const;
    bool f_Private_CheckContinueHeal();
    bool f_Private_Tend(NodeRef ally, CHARACTER_GENERAL_STATE state);

    int m_HealPoint = 0;
};

}  // namespace duskwend
