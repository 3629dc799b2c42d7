// Two hulls overlap when their cores (the points without the radius) are no further apart than the two radii.
// Spheres and capsules, which are nearly every pair in a battle, take the distance between two segments. All other
// pairs take the Gilbert-Johnson-Keerthi walk: it looks for the point nearest the origin among all differences of a
// point of one core and a point of the other, holding on to at most four such differences at a time.

#include <algorithm>
#include <cmath>

#include "platform/physics/solid.h"

namespace platform {
namespace {

using Point = glm::dvec3;  // Terrain columns are long and thin; single precision loses the last steps.

constexpr double kTouching = 1e-5;
constexpr double kFlat = 1e-12;
constexpr int kMaxSteps = 32;

float squaredDistanceBetweenSegments(const Vec3& p, const Vec3& pEnd, const Vec3& q, const Vec3& qEnd) {
    const Vec3 u = pEnd - p, v = qEnd - q, offset = p - q;
    const float uu = glm::dot(u, u), vv = glm::dot(v, v), uv = glm::dot(u, v);
    const float uo = glm::dot(u, offset), vo = glm::dot(v, offset);
    const auto share = [](float part, float whole) { return whole > kFlat ? std::clamp(part / whole, 0.f, 1.f) : 0.f; };

    const float onLine = share(uv * vo - uo * vv, uu * vv - uv * uv);
    const float t = share(uv * onLine + vo, vv);
    const float s = share(uv * t - uo, uu);
    const Vec3 gap = offset + u * s - v * t;
    return glm::dot(gap, gap);
}

Point furthestAlong(const Hull& hull, const Point& direction) {
    const auto reach = [&](const Vec3& point) { return glm::dot(Point(point), direction); };
    return *std::ranges::max_element(std::span(hull.points).first(hull.count), {}, reach);
}

struct Simplex {
    std::array<Point, 4> points{};
    std::size_t count = 0;

    void add(const Point& point) { points[count++] = point; }

    /// The foot of the origin on the line, plane or space through the points, if it falls between them.
    std::optional<Point> footOfOrigin() const {
        glm::dmat3 gram(1.0);
        Point right(0.0);
        const auto edge = [&](int i) { return points[static_cast<std::size_t>(i) + 1] - points[0]; };
        const int edges = static_cast<int>(count) - 1;
        for (int i = 0; i < edges; ++i) {
            right[i] = -glm::dot(edge(i), points[0]);
            for (int j = 0; j < edges; ++j) gram[i][j] = glm::dot(edge(i), edge(j));
        }
        if (glm::determinant(gram) <= kFlat * gram[0][0] * gram[1][1] * gram[2][2]) return std::nullopt;

        const Point weights = glm::inverse(gram) * right;
        if (std::min({weights.x, weights.y, weights.z}) < 0 || weights.x + weights.y + weights.z > 1)
            return std::nullopt;
        Point foot = points[0];
        for (int i = 0; i < edges; ++i) foot += edge(i) * weights[i];
        return foot;
    }

    /// Takes in a point, keeps only the corner, edge or face nearest the origin, and returns its nearest point.
    Point advance(const Point& newest) {
        Simplex best;
        best.add(newest);
        Point nearest = newest;
        for (unsigned chosen = 1; chosen < 1u << count; ++chosen) {
            Simplex part;
            part.add(newest);
            for (std::size_t i = 0; i < count; ++i) {
                if (chosen & 1u << i) part.add(points[i]);
            }
            const auto foot = part.footOfOrigin();
            if (!foot || glm::dot(*foot, *foot) >= glm::dot(nearest, nearest)) continue;
            nearest = *foot;
            best = part;
        }
        *this = best;
        return nearest;
    }
};

bool coresWithin(const Hull& a, const Hull& b, double reach) {
    Simplex simplex;
    Point nearest = simplex.advance(Point(a.points[0]) - Point(b.points[0]));
    for (int step = 0; step < kMaxSteps; ++step) {
        const double atMost = glm::length(nearest);
        if (atMost <= reach + kTouching || simplex.count == simplex.points.size()) return true;
        const Point next = furthestAlong(a, -nearest) - furthestAlong(b, nearest);
        const double atLeast = glm::dot(next, nearest) / atMost;
        if (atLeast > reach) return false;
        nearest = simplex.advance(next);
    }
    return false;
}

}  // namespace

Hull::Hull(std::span<const Vec3> corners, float grownBy) : radius(grownBy), count(corners.size()) {
    std::ranges::copy(corners, points.begin());
    for (const Vec3& corner : corners) bounds.include(corner, radius);
}

bool Hull::overlaps(const Hull& other) const {
    const float reach = radius + other.radius;
    if (!isRound() || !other.isRound()) return coresWithin(*this, other, reach);
    return squaredDistanceBetweenSegments(points[0], points[count - 1], other.points[0],
                                          other.points[other.count - 1]) <= reach * reach;
}

}  // namespace platform
