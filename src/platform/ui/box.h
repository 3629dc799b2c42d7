#pragma once

#include "platform/core/math.h"

namespace platform::ui {

/// An upright rectangle, y up.
struct Box {
    Vec2 size() const { return max - min; }
    /// The point at these shares of its width and height, from the bottom left.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    Vec2 centre() const { return at(Vec2(0.5f)); }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Box intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool operator==(const Box&) const = default;

    Vec2 min{0};
    Vec2 max{0};
};

/// Distances inwards from the four sides of a box.
struct Insets {
    /// Left plus right, and top plus bottom.
    Vec2 total() const { return bottomLeft + topRight; }
    Box inside(const Box& box) const { return {box.min + bottomLeft, box.max - topRight}; }

    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

}  // namespace platform::ui
