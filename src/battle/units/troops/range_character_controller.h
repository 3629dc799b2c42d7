#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

/// A troop that fires a homing projectile where others strike a blow.
class cRangeCharacterController : public cCharacterController {
public:
    void configure(Fields& fields) override;

protected:
    void f_Behaviour_Attack() override;

private:
    /// A template that carries a cTargetBulletMovement.
    std::string m_BulletName;
};

// What tells these two apart is all in their templates.
class cWalkingRangeCharacterController : public cRangeCharacterController {};
class cFlyingRangeCharacterController : public cRangeCharacterController {};

}  // namespace duskwend
