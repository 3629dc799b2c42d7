#pragma once

#include <string>

#include "platform/core/math.h"

namespace platform {

class Assets;

/// What makes one model look different from another of its kind: `materials/<name>.json`.
struct Material {
    static Material load(Assets& assets, const std::string& name);

    std::string name;
    /// What everything painted "side" shows.
    Vec3 side{0.85f};
    /// Multiplies every colour. With an alpha below 1 the whole model is see-through.
    Color tint{1};
};

}  // namespace platform
