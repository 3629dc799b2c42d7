#pragma once

#include "battle/units/character_controller.h"

namespace duskwend {

class cGolemProperties final : public cCharacterProperties {};

/// Goes for the trader whenever it can see it, whatever else is in the way.
class cGolemController final : public cCharacterController {
public:
    bool f_Public_Virtual_HasFavorTarget() const override { return true; }
    bool f_Public_Virtual_IsFavorTarget(NodeRef entityGO) const override {
        return entityGO && f_Unit_IsTrader(*entityGO);
    }
};

}  // namespace duskwend
