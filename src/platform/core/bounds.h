/*
 * Grows an axis-aligned box one point or ball at a time and tests such boxes for overlap; `centre`
 * and `size` mean something only after the first `include`.
 */
#pragma once

#include <limits>

#include "platform/core/math.h"

namespace platform {

/// The smallest upright box around some points or balls.
struct Bounds {
    void include(const Vec3& point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    /// Touching counts.
    bool overlaps(const Bounds& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    Vec3 centre() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }

    // Starts inside out, so the first `include` sets both corners.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace platform
