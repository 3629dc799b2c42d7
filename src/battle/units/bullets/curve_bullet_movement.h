#pragma once

#include "battle/units/bullets/base_bullet_movement.h"

namespace duskwend {

/// Flies a high arc through the spot where its target stood when it was fired, and on down from there.
class cCurveBulletMovement : public cBaseBulletMovement {
public:
    /// The index is that of the battle screen's registry.
    virtual void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                       const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex);

    bool writeState(platform::net::Writer& writer, bool isInitial) override;
    void readState(platform::net::Reader& reader, bool isInitial) override;

protected:
    void f_Protected_Moving() override;
    void f_Protected_AimAtTarget();
    void f_Protected_CalculateValue(Vec3 targetPosition);

private:
    int m_TargetOwnerIndex = 0;
    Vec3 m_OriginalPosition{0};
    /// How far it has come from there.
    Vec3 m_FirstPosition{0};
    /// After a way of d over the ground it is m_A * d * d + m_B * d above its start.
    float m_A = 0;
    float m_B = 0;
    float m_CurveSpeed = 0;
    bool m_FallsStraightDown = false;
};

/// Passes through units and bursts on the ground.
class cChunRiderBullet final : public cCurveBulletMovement {
public:
    void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                               const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex) override;
    void onStartClient() override;

private:
    void f_Protected_BulletHitCharacter(NodeRef /*unit*/) override {}
    void f_Protected_BulletHitTrader(NodeRef /*unit*/) override {}
    void f_Protected_BulletHitWall(NodeRef wall) override;
};

}  // namespace duskwend
