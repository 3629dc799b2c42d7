#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cCaptainTurtleProperties final : public cCharacterProperties {
public:
    float m_Charge_Speed = 8;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_Charge_Speed", m_Charge_Speed);
    }
};

/// Charges ranged troops: a wind-up, a run and a blow of double damage. Anything else it fights in the ordinary way.
///
/// The charge has states of its own. While one is on, the general state is UNKNOWN, so that the ordinary behaviours
/// leave the troop alone, and entering any general state ends the charge.
class cCaptainTurtleController final : public cCharacterController {
public:
    /// Clients get these as the state numbers from UNKNOWN's on.
    enum class DETAIL_STATE { CHARGE_ATTACK_1, CHARGE_ATTACK_2, CHARGE_START, CHARGING, GENERAL_STATE };
    enum class DETAIL_ANIMATION_CODE { CHARGE_ATTACK1 = 8, CHARGE_ATTACK2, CHARGE_START, CHARGING, GENERAL_CODE };
    enum class DETAIL_BEHAVIOUR_STATE { AFTER_CHARGE_START, ENEMY_DEAD_WHEN_CHARGING, CHARGE_ATTACK };

    DETAIL_STATE _detailState() const { return m_DetailState; }

    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;
    short f_Public_Virtual_GetState() const override;
    bool f_Public_Virtual_HasFavorTarget() const override { return true; }
    bool f_Public_Virtual_IsFavorTarget(NodeRef entityGO) const override;
    void f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE eventType) override;

private:
    void f_Behaviour_EnemyInSeeZone(NodeRef entityGO) override;
    void f_Behaviour_EnemyInAttackZone(NodeRef entityGO) override;
    NodeRef f_Protected_EnemyGO_FindNewCheckAndSet_ProcessAttack() override;
    void f_Protected_Virtual_Common_ChangeState(short state) override;
    void f_Protected_Virtual_Common_ChangeUnknownState() override { m_DetailState = DETAIL_STATE::GENERAL_STATE; }
    void f_Protected_Virtual_Common_RecalculateSpeed(CHARACTER_GENERAL_STATE state) override;
    void f_Protected_Virtual_Common_MoveProcess() override;

    void f_Behaviour_DetailMain(DETAIL_BEHAVIOUR_STATE behaviourState);
    void f_Behaviour_AfterChargeStart();
    void f_Behaviour_AttackCharge();
    /// Strikes a unit in reach or winds up against one in sight; false for any other.
    bool f_Private_EnemyGO_CheckAndSet_ProcessChargeAttack(NodeRef entityGO);
    void f_Private_ChangeDetailState(DETAIL_STATE detailState);
    void f_Private_RecalculateSpeed();

    DETAIL_STATE m_DetailState = DETAIL_STATE::GENERAL_STATE;
    float m_ChargeSpeed = 0;
};

}  // namespace duskwend
