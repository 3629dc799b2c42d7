/*
 * Declares a troop whose attack launches a bursting projectile, with the burst radius read from
 * its properties at OnInit.
 */
#pragma once

#include "battle/units/character_controller.h"
#include "battle/units/troops/splash_shooter.h"

namespace duskwend {

class cChunRiderProperties final : public cCharacterProperties {
public:
    float m_AOE_Radius = 1;

    void configure(Fields& fields) override {
        cCharacterProperties::configure(fields);
        fields.read("m_AOE_Radius", m_AOE_Radius);
    }
};

/// Lobs a projectile that bursts where it lands.
class cChunRiderController final : public cCharacterController, public cSplashShooter {
public:
    void OnInit(short charIndex, Handle<cTraderController> traderCtrl) override;

private:
    // Replaces the ordinary blow entirely; the base version is not called, and damage travels with
    // the bullet.
    void f_Behaviour_Attack() override;
};

}  // namespace duskwend
