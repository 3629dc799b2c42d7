#include "platform/physics/outline.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kTiny = 1e-6f;

/// Positive when a, b, c turn clockwise seen from above.
float turn(const Vec3& a, const Vec3& b, const Vec3& c) {
    return Triangle{a, b, c}.normal().y;
}

bool sameSpot(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.z == b.z;
}

bool crossesItself(std::span<const Vec3> outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 &a = outline[i], &b = outline[(i + 1) % count];
        for (std::size_t j = i + 2; j < count; ++j) {
            const Vec3 &c = outline[j], &d = outline[(j + 1) % count];
            if (turn(a, b, c) * turn(a, b, d) < -kTiny && turn(c, d, a) * turn(c, d, b) < -kTiny) return true;
        }
    }
    return false;
}

/// An ear is a corner that can be cut off without touching the rest of the outline.
bool isEar(const Triangle& corner, std::span<const Vec3> outline) {
    if (corner.normal().y <= kTiny) return false;
    return std::ranges::none_of(outline, [&](const Vec3& point) {
        const bool isOwn = sameSpot(point, corner.a) || sameSpot(point, corner.b) || sameSpot(point, corner.c);
        return !isOwn && corner.heightAt(point.x, point.z);
    });
}

}  // namespace

std::vector<Vec3> clockwiseOutline(std::span<const Vec3> outline) {
    std::vector<Vec3> corners(outline.begin(), outline.end());
    corners.erase(std::unique(corners.begin(), corners.end(), sameSpot), corners.end());
    if (corners.size() > 1 && sameSpot(corners.front(), corners.back())) corners.pop_back();

    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) area += turn(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

std::vector<Triangle> fillOutline(std::span<const Vec3> outline) {
    if (crossesItself(outline)) return {};
    std::vector<Vec3> rest(outline.begin(), outline.end());
    std::vector<Triangle> triangles;
    while (rest.size() >= 3) {
        // Cutting the ear with the shortest cut first keeps triangles local, so a slope bends where its corners say.
        std::optional<std::size_t> best;
        Triangle ear{};
        for (std::size_t i = 0; i < rest.size(); ++i) {
            const Triangle corner{rest[(i + rest.size() - 1) % rest.size()], rest[i], rest[(i + 1) % rest.size()]};
            if (best && glm::distance(corner.a, corner.c) >= glm::distance(ear.a, ear.c)) continue;
            if (!isEar(corner, rest)) continue;
            best = i;
            ear = corner;
        }
        if (!best) break;  // What is left lies on one line.
        triangles.push_back(ear);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(*best));
    }
    return triangles;
}

}  // namespace platform
