#pragma once

#include "battle/units/bullets/base_bullet_movement.h"

namespace duskwend {

/// Homes in on one unit and touches nothing else. When that unit is gone it flies straight on until its time is up.
class cTargetBulletMovement : public cBaseBulletMovement {
public:
    /// The indices are those of the battle screen's registry.
    virtual void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                       const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex, short ownerIndex);

    void onStartClient() override;
    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;
    void f_Public_TriggerEnterMainZone(Node& other) override;

protected:
    void f_Protected_Moving() override;

private:
    void f_Private_PreCalculateVariables();
    void f_Private_Steer();

    int m_TargetCharIndex = 0;
    int m_OwnerCharIndex = 0;
    NodeRef m_TargetGO;
    /// From the target's feet to the point aimed at.
    Vec3 m_DeltaPosition{0};
};

/// A homing projectile that bursts on its target and hurts every enemy around it.
class cSplashTargetBullet : public cTargetBulletMovement {
public:
    void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                               const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex, short ownerIndex) override;

protected:
    void f_Protected_MakeDamageSingle(NodeRef unit) override;
};

class cBulbaBullet final : public cSplashTargetBullet {};
class cConcaBullet final : public cSplashTargetBullet {};
class cShamanBullet final : public cSplashTargetBullet {};

}  // namespace duskwend
