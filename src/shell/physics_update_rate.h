#pragma once

#include "shell/prelude.h"

namespace duskwend {

/// Sets how many fixed steps a second of game time has.
class PhysicsUpdateRate : public Component {
public:
    int updatesPerSecond = 60;

    void configure(Fields& fields) override {
        fields.read("updatesPerSecond", updatesPerSecond);
        if (updatesPerSecond <= 0) fields.reject("updatesPerSecond", "must be positive");
    }
    void awake() override { world().clock().setFixedStep(1.0 / updatesPerSecond); }
};

}  // namespace duskwend
