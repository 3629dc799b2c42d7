#pragma once

// Lines through points, and the flat outlines they close. An outline lies in the ground plane: only x and z count.

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace platform::curves {

using Points = std::vector<Vec3>;

/// Unlike `directionOf` it works on the tiny edges and faces of a model's finest parts.
Vec3 unitOrZero(const Vec3& vector);

/// A spline through the points, with `steps` pieces from each to the next. One step leaves them as they are.
Points smoothed(const Points& points, int steps, bool closed);

/// The outline running the way that `triangulate` and `widened` expect.
Points upright(Points outline);
/// An upright outline moved outwards by `distance`, or inwards by a negative one.
Points widened(const Points& outline, float distance);
/// Triangles that fill an upright outline, facing up, as places in it.
std::vector<std::array<int, 3>> triangulate(const Points& outline);

bool contains(const Points& outline, const Vec3& place);
/// The distance over the ground to the nearest part of an open line, which may be a single point.
float distanceTo(const Points& line, const Vec3& place);
/// The way an open line runs at one of its points, of length 1.
Vec3 directionAt(const Points& line, std::size_t index);

struct Station {
    Vec3 place;
    Vec3 direction;
};
/// Where one is after walking `fraction` of the length of an open line of two or more points.
Station along(const Points& line, float fraction);

}  // namespace platform::curves
