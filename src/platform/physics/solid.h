#pragma once

// The geometry behind every collider, free of the scene.
//
// A solid is a union of convex hulls, each a few points grown by a radius: one point is a sphere, two are a capsule,
// eight with no radius are a box, and a piece of terrain is one six-point column under each triangle of its top.
// Overlap is decided hull against hull. Flat-sided solids also list their outer triangles, which is what rays hit
// and what navigation walks on.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/bounds.h"

namespace platform {

/// Its corners run clockwise when seen from outside.
struct Triangle {
    Vec3 a, b, c;

    /// Points outwards; not of unit length.
    Vec3 normal() const { return glm::cross(b - a, c - a); }
    /// The triangle's height over a spot on the ground plan, if it covers that spot.
    std::optional<float> heightAt(float x, float z) const;
};

/// The points within `radius` of the segment between two ends; a sphere when they are one point.
struct Capsule {
    Vec3 from, to;
    float radius = 0;
};

struct Hull {
    static constexpr std::size_t kMaxPoints = 8;

    Bounds bounds;
    float radius = 0;
    std::size_t count = 0;
    std::array<Vec3, kMaxPoints> points{};

    Hull(std::span<const Vec3> corners, float grownBy);
    /// A sphere or a capsule.
    bool isRound() const { return count <= 2; }
    bool overlaps(const Hull& other) const;
};

class Solid {
public:
    void clear();
    void addCapsule(const Vec3& from, const Vec3& to, float radius);
    /// `x`, `y` and `z` lead from the centre to the middle of a face.
    void addBox(const Vec3& center, const Vec3& x, const Vec3& y, const Vec3& z);
    /// The column between an outline (either way round, each corner at its own height) and the level `bottom`.
    /// False, and nothing is added, when the outline crosses itself or encloses nothing.
    bool addPrism(std::span<const Vec3> outline, float bottom);

    const Bounds& bounds() const { return bounds_; }
    std::span<const Hull> hulls() const { return hulls_; }
    std::span<const Triangle> triangles() const { return triangles_; }

    /// Touching counts.
    bool overlaps(const Solid& other) const;
    /// How far along the ray (of unit direction) it enters the solid. A ray that starts inside does not hit.
    std::optional<float> raycast(const Ray& ray, float length) const;

private:
    void addHull(std::span<const Vec3> points, float radius);
    void addQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);

    Bounds bounds_;
    std::vector<Hull> hulls_;
    std::vector<Triangle> triangles_;
};

}  // namespace platform
