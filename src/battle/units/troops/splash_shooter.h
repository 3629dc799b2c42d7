#pragma once

namespace duskwend {

/// A troop whose projectiles burst. Each projectile asks its shooter how widely.
class cSplashShooter {
public:
    float _AOEDamageRadius() const { return m_AOEDamageRadius; }

protected:
    ~cSplashShooter() = default;

    float m_AOEDamageRadius = 0;
};

}  // namespace duskwend
