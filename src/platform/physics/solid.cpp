/*
 * Builds collision shapes and answers overlap and ray queries on them. Capsules, boxes and prisms
 * all go through `addHull`, which stores the hull and widens the common bounds; boxes and prisms
 * add their faces as triangles too. Both queries try those bounds first, so a hull stored without
 * widening them could be missed. Rays take flat sides from the triangles and solve round hulls by
 * formula, so the two lists must describe the same shape.
 */
#include "platform/physics/solid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/outline.h"

namespace platform {
namespace {

/// Triangles reach this share of their size past their edges, so that nothing slips through a seam.
constexpr float kSeam = 1e-5f;
// Serves as the zero for three different quantities: how squarely a ray meets a face, a squared
// speed, and twice a triangle's area on the ground plan.
constexpr float kParallel = 1e-9f;

// `facing` is the ray direction dotted with the reversed normal, so it is positive only when the
// ray runs against the outward side. Back faces are therefore passed through, which is why a ray
// starting inside a box does not hit it on the way out. The result may be negative;
// `Solid::raycast` drops those.
std::optional<float> enterTriangle(const Ray& ray, const Triangle& triangle) {
    const Vec3 edge1 = triangle.b - triangle.a, edge2 = triangle.c - triangle.a;
    const Vec3 p = glm::cross(ray.direction, edge2);
    const float facing = glm::dot(edge1, p);
    if (facing < kParallel) return std::nullopt;

    const Vec3 offset = ray.origin - triangle.a;
    const Vec3 q = glm::cross(offset, edge1);
    const float u = glm::dot(offset, p) / facing, v = glm::dot(ray.direction, q) / facing;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return std::nullopt;
    return glm::dot(edge2, q) / facing;
}

/// The first time at which `offset + time * velocity` is `radius` long.
std::optional<float> firstAtRadius(const Vec3& offset, const Vec3& velocity, float radius) {
    const float a = glm::dot(velocity, velocity), b = glm::dot(offset, velocity);
    // Solves a quadratic and takes its smaller root. With offset (-5, 0, 0), velocity (1, 0, 0)
    // and radius 2, a is 1, b is -5 and the discriminant 4, giving (5 - 2) / 1 = 3.
    const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
    // A velocity of nearly zero arises when a ray runs along a capsule's axis: nothing is left of
    // it across the axis, and only the end spheres can be entered.
    if (a < kParallel || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

/// Negative when the capsule is behind the ray's origin or around it.
std::optional<float> enterCapsule(const Ray& ray, const Vec3& from, const Vec3& to, float radius) {
    std::optional<float> first;
    const auto consider = [&](std::optional<float> distance) {
        // Negative distances must compete too. A ray that starts in one end sphere and later
        // enters the other has to yield the negative entry, or it would seem to hit from inside.
        if (distance && (!first || *distance < *first)) first = distance;
    };
    consider(firstAtRadius(ray.origin - from, ray.direction, radius));
    // Coinciding ends have no axis, and normalizing their difference would divide by zero.
    if (from == to) return first;
    consider(firstAtRadius(ray.origin - to, ray.direction, radius));

    const Vec3 axis = glm::normalize(to - from);
    const auto across = [&](const Vec3& v) { return v - axis * glm::dot(v, axis); };
    if (const auto side = firstAtRadius(across(ray.origin - from), across(ray.direction), radius)) {
        // The side is solved as an endless cylinder, so an entry counts only where it lies between
        // the two ends.
        const float along = glm::dot(ray.origin + ray.direction * *side - from, axis);
        if (along >= 0 && along <= glm::distance(from, to)) consider(side);
    }
    return first;
}

}  // namespace

std::optional<float> Triangle::heightAt(float x, float z) const {
    const Vec3 edge1 = b - a, edge2 = c - a;
    // This is the y part of `normal()`, and its sign cancels out in `u` and `v`, so triangles
    // facing up or down both work. Upright ones cover no ground and give nothing.
    const float area = edge1.z * edge2.x - edge1.x * edge2.z;
    if (std::abs(area) < kParallel) return std::nullopt;
    const float u = ((z - a.z) * edge2.x - (x - a.x) * edge2.z) / area;
    const float v = ((x - a.x) * edge1.z - (z - a.z) * edge1.x) / area;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return std::nullopt;
    return a.y + u * edge1.y + v * edge2.y;
}

void Solid::clear() {
    bounds_ = {};
    hulls_.clear();
    triangles_.clear();
}

void Solid::addCapsule(const Vec3& from, const Vec3& to, float radius) {
    const std::array ends{from, to};
    addHull(std::span(ends).first(from == to ? 1 : 2), radius);
}

void Solid::addBox(const Vec3& center, const Vec3& x, const Vec3& y, const Vec3& z) {
    const Vec3 top = center + y, floor = center - y;
    // Corner i + 4 lies below corner i, which the side faces rely on. The faces point outwards
    // only if the cross product of `z` and `x` points along `y`.
    const std::array p{top - x - z,   top - x + z,   top + x + z,   top + x - z,
                       floor - x - z, floor - x + z, floor + x + z, floor + x - z};
    addHull(p, 0);
    addQuad(p[0], p[1], p[2], p[3]);
    addQuad(p[7], p[6], p[5], p[4]);
    for (std::size_t i = 0; i < 4; ++i) addQuad(p[(i + 1) % 4], p[i], p[i + 4], p[(i + 1) % 4 + 4]);
}

bool Solid::addPrism(std::span<const Vec3> outline, float bottom) {
    const std::vector<Vec3> corners = clockwiseOutline(outline);
    const std::vector<Triangle> top = fillOutline(corners);
    // Must come before the first `addHull`, so that a refused outline leaves the solid untouched.
    if (top.empty()) return false;

    // A corner lower than `bottom` keeps its own height: at height 3 with a bottom of 5 the column
    // shrinks to nothing there instead of turning inside out.
    const auto below = [bottom](const Vec3& point) { return Vec3(point.x, std::min(bottom, point.y), point.z); };
    for (const auto& [a, b, c] : top) {
        // One hull per triangle keeps every hull convex even when the outline is not. The walls
        // between neighbouring columns are not listed as triangles, since they lie inside the
        // solid.
        addHull(std::array{a, b, c, below(a), below(b), below(c)}, 0);
        triangles_.push_back({a, b, c});
        triangles_.push_back({below(c), below(b), below(a)});
    }
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 &from = corners[i], &to = corners[(i + 1) % corners.size()];
        addQuad(to, from, below(from), below(to));
    }
    return true;
}

void Solid::addHull(std::span<const Vec3> points, float radius) {
    const Hull& hull = hulls_.emplace_back(points, radius);
    bounds_.include(hull.bounds.min);
    bounds_.include(hull.bounds.max);
}

void Solid::addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    triangles_.push_back({a, b, c});
    triangles_.push_back({a, c, d});
}

bool Solid::overlaps(const Solid& other) const {
    for (const Hull& mine : hulls_) {
        if (!mine.bounds.overlaps(other.bounds_)) continue;
        for (const Hull& theirs : other.hulls_) {
            if (mine.bounds.overlaps(theirs.bounds) && mine.overlaps(theirs)) return true;
        }
    }
    return false;
}

std::optional<float> Solid::raycast(const Ray& ray, float length) const {
    Bounds swept;
    swept.include(ray.origin);
    swept.include(ray.origin + ray.direction * length);
    if (!swept.overlaps(bounds_)) return std::nullopt;

    std::optional<float> nearest;
    const auto consider = [&](std::optional<float> distance) {
        // Once something is hit, its distance replaces `length` as the limit, so the order of the
        // tests does not affect the distance returned.
        if (distance && *distance >= 0 && *distance <= nearest.value_or(length)) nearest = distance;
    };
    for (const Triangle& triangle : triangles_) consider(enterTriangle(ray, triangle));
    for (const Hull& hull : hulls_) {
        // For a sphere, `count - 1` is 0 and both ends are the same point.
        if (hull.isRound()) consider(enterCapsule(ray, hull.points[0], hull.points[hull.count - 1], hull.radius));
    }
    return nearest;
}

}  // namespace platform
