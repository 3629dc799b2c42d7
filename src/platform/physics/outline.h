#pragma once

#include <span>
#include <vector>

#include "platform/physics/solid.h"

namespace platform {

/// The same corners running clockwise seen from above, without those that repeat their neighbour.
std::vector<Vec3> clockwiseOutline(std::span<const Vec3> outline);

/// Fills a clockwise outline, which need not be convex, with triangles that face up.
/// Empty when the outline crosses itself or encloses nothing.
std::vector<Triangle> fillOutline(std::span<const Vec3> outline);

}  // namespace platform
