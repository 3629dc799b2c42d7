/*
 * Shapes lines and ground outlines: it smooths, widens and triangulates them, and measures places
 * and directions along them. `widened` and `triangulate` depend on the direction in which an
 * outline runs, so an outline of unknown direction goes through `upright` first. The functions
 * share no state and return new values.
 */
#include "platform/render/curves.h"

#include <algorithm>
#include <numeric>

namespace platform::curves {
namespace {

constexpr float kTiny = 1e-9f;
/// Keeps the tip of a sharp corner from shooting off when its outline is widened.
constexpr float kLongestMitre = 2.0f;

Vec3 onGround(const Vec3& point) {
    return {point.x, 0, point.z};
}

/// Positive when the triangle faces up.
float turning(const Vec3& a, const Vec3& b, const Vec3& c) {
    // The y part of a cross product uses only x and z, so differing heights do not matter.
    return glm::cross(b - a, c - a).y;
}

// A corner is an ear if it does not bend inwards and no remaining point blocks its triangle. A
// point on the cut from c to a blocks, one on the other two edges does not, and neither does a
// duplicate of a corner. Straight corners pass, so that they can be cut away too.
bool isEar(const Points& outline, const std::vector<int>& left, const std::array<int, 3>& ear) {
    const Vec3 &a = outline[ear[0]], &b = outline[ear[1]], &c = outline[ear[2]];
    return turning(a, b, c) >= 0 && std::ranges::none_of(left, [&](int other) {
               const Vec3& point = outline[other];
               return turning(point, a, b) > 0 && turning(point, b, c) > 0 && turning(point, c, a) >= 0 &&
                      other != ear[0] && other != ear[2];
           });
}

}  // namespace

Vec3 unitOrZero(const Vec3& vector) {
    // A vector shorter than `kTiny` comes out shorter than 1, and zero stays zero rather than
    // becoming NaN.
    return vector / std::max(glm::length(vector), kTiny);
}

Points smoothed(const Points& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    if (steps <= 1 || count < 3) return points;
    const auto at = [&](int index) {
        // A closed line wraps round for its neighbours, while an open one repeats its end points.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    Points curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A Catmull-Rom spline: at `t` = 0 it gives b, so the curve passes through each given
            // point. Four points with three steps make 12 points when closed, and 3 * 3 + 1 = 10
            // when open.
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

Points upright(Points outline) {
    float area = 0;
    // Sums the signed areas of a fan from the first corner. In a hollow outline the surplus parts
    // are negative and cancel.
    for (std::size_t i = 2; i < outline.size(); ++i) area += turning(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Points widened(const Points& outline, float distance) {
    const std::size_t count = outline.size();
    const auto outwardOfEdge = [&](std::size_t from) {
        return unitOrZero(glm::cross(outline[(from + 1) % count] - outline[from], kUp));
    };
    Points moved;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 after = outwardOfEdge(i);
        const Vec3 outward = unitOrZero(outwardOfEdge((i + count - 1) % count) + after);
        // Dividing by the cosine between corner and edge directions moves the edges themselves by
        // `distance`. A square corner travels 1.41 times as far; the lower limit of 0.5 stops
        // sharper ones at twice the distance.
        moved.push_back(outline[i] + outward * distance / std::max(glm::dot(outward, after), 1 / kLongestMitre));
    }
    return moved;
}

// Cuts off ears until fewer than three corners are left, so n corners give n - 2 triangles. A
// convex hexagon yields (5, 0, 1), (1, 2, 3), (3, 4, 5) and (5, 1, 3).
std::vector<std::array<int, 3>> triangulate(const Points& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    std::size_t tip = 0;
    std::size_t refused = 0;
    while (left.size() >= 3) {
        const std::size_t count = left.size();
        tip %= count;
        const std::array ear{left[(tip + count - 1) % count], left[tip], left[(tip + 1) % count]};
        // An outline that crosses itself runs out of ears: cut one off anyway rather than search for ever.
        if (isEar(outline, left, ear) || ++refused > count) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
            refused = 0;
        }
        // After a cut, `tip` already stands at the next corner, so this skips one and spreads the
        // cuts round the outline instead of fanning them from one corner.
        ++tip;
    }
    return triangles;
}

bool contains(const Points& outline, const Vec3& place) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed on the way towards greater x; an odd number means inside.
        // Comparing both ends with the same `>` counts a shared corner once and skips level edges,
        // whose division would be by zero.
        if ((a.z > place.z) != (b.z > place.z) && place.x < glm::mix(a.x, b.x, (place.z - a.z) / (b.z - a.z))) {
            inside = !inside;
        }
    }
    return inside;
}

float distanceTo(const Points& line, const Vec3& place) {
    float nearest = glm::length(onGround(place - line.front()));
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 piece = onGround(line[i] - line[i - 1]);
        const Vec3 offset = onGround(place - line[i - 1]);
        // The clamp keeps the nearest spot on the piece, and `kTiny` lets a piece between two
        // equal points act as a point.
        const float t = std::clamp(glm::dot(offset, piece) / std::max(glm::dot(piece, piece), kTiny), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(offset - piece * t));
    }
    return nearest;
}

Vec3 directionAt(const Points& line, std::size_t index) {
    const Vec3 arriving = index > 0 ? unitOrZero(line[index] - line[index - 1]) : Vec3(0);
    const Vec3 leaving = index + 1 < line.size() ? unitOrZero(line[index + 1] - line[index]) : Vec3(0);
    const Vec3 sum = arriving + leaving;
    // At a hairpin the two directions cancel out, and a lone point has neither, so a fixed
    // direction stands in.
    return glm::length(sum) > kTiny ? glm::normalize(sum) : kForward;
}

Station along(const Points& line, float fraction) {
    float remaining = 0;
    for (std::size_t i = 1; i < line.size(); ++i) remaining += glm::distance(line[i - 1], line[i]) * fraction;
    for (std::size_t i = 1;; ++i) {
        const Vec3 piece = line[i] - line[i - 1];
        // Pieces of length 3 and 4 at fraction 0.5 leave 3.5, so the walk ends 0.5 into the
        // second. The last piece takes whatever remains, so rounding cannot run past the end of
        // the list.
        if (remaining <= glm::length(piece) || i + 1 == line.size()) {
            return {line[i - 1] + unitOrZero(piece) * remaining, unitOrZero(piece)};
        }
        remaining -= glm::length(piece);
    }
}

}  // namespace platform::curves
