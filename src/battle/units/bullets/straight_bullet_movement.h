/*
 * Adds straight flight to the base projectile: setup fixes the direction, and each frame moves the
 * node along it until a hit or the life timer ends the flight.
 */
#pragma once

#include "battle/units/bullets/base_bullet_movement.h"

namespace duskwend {

/// Flies in a fixed direction.
class cStraightBulletMovement : public cBaseBulletMovement {
public:
    // The target index is accepted but not used.
    virtual void f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                       const CARD_PROPERTIES_INFO& ownerCardInfo, short /*targetIndex*/,
                                       Vec3 direction) {
        cBaseBulletMovement::f_Public_Setting_Args(tagIndex, ownerGO, damageInfo, ownerCardInfo);
        m_Direction = platform::directionOf(direction);
    }

protected:
    void f_Protected_Moving() override {
        // The step scales with the frame time: at speed 6, a frame of 0.02 seconds moves it by
        // 0.12.
        node().setPosition(node().position() + m_Direction * m_Speed * world().clock().delta());
    }
};

}  // namespace duskwend
