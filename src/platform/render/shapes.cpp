/*
 * Builds the skins of simple solids and flat pieces from points and triangles. Most go through
 * Loft, which is given rings in order and joins neighbours; lathe makes such rings from a profile,
 * and the round solids are lathed at unit size and then scaled. Ribbons and sheets are laid out in
 * rows and joined by sewRows. Each point also carries how far along the shape it lies and, for
 * soft edges, an opacity.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::shapes {
namespace {

using curves::Points;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kNoCrease = 180;
// Widths below this count as a single point, and it keeps some divisors and sizes above 0.
constexpr float kTiny = 1e-4f;
/// How far the end of a tube stands out, as a part of its radius.
constexpr float kEndBulge = 0.8f;

float fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Sews each ring it is given to the one before. A ring of one point is a tip.
class Loft {
public:
    void ring(const Points& places, float along, float opacity = 1) {
        const int first = static_cast<int>(skin_.points.size());
        const int count = static_cast<int>(places.size());
        for (const Vec3& place : places) skin_.points.push_back({place, along, opacity});
        // The first ring has nothing to join. The remainders let a tip meet a full ring: 1 point
        // and 8 points give 8 rounds, with the tip used in each. Two rings with more than one
        // point each need equal counts to match up.
        for (int i = 0; lastCount_ > 0 && i < std::max(count, lastCount_); ++i) {
            const int lower = lastFirst_ + i % lastCount_, lowerNext = lastFirst_ + (i + 1) % lastCount_;
            const int upper = first + i % count, upperNext = first + (i + 1) % count;
            // At a tip both corners are the same point, and the triangle would have no area.
            if (lower != lowerNext) skin_.triangles.push_back({lower, lowerNext, upperNext});
            if (upper != upperNext) skin_.triangles.push_back({lower, upperNext, upper});
        }
        lastFirst_ = first;
        lastCount_ = count;
    }

    /// Fills the last ring, which has the form of `outline`.
    void lid(const Points& outline, bool facingUp) {
        // The triangulation's indices are used on the last ring, so the outline needs the same
        // points in the same order, though not the same positions. Swapping two corners turns a
        // triangle to face the other way.
        for (auto [a, b, c] : curves::triangulate(outline)) {
            if (!facingUp) std::swap(b, c);
            skin_.triangles.push_back({lastFirst_ + a, lastFirst_ + b, lastFirst_ + c});
        }
    }

    // Moves the skin out, so the loft is done with after this.
    Skin finish() { return std::move(skin_); }

private:
    Skin skin_;
    int lastFirst_ = 0;
    int lastCount_ = 0;
};

Points raised(Points outline, float height) {
    for (Vec3& point : outline) point.y += height;
    return outline;
}

Skin scaled(Skin skin, const Vec3& size) {
    for (Skin::Point& point : skin.points) point.place *= size;
    return skin;
}

Skin rounded(Skin skin) {
    skin.crease = kNoCrease;
    return skin;
}

/// Adds part of an ellipse to a profile; the angles are in half turns, with 0 pointing away from the axis.
void addArc(Points& profile, const Vec2& centre, const Vec2& radii, float from, float to, int steps) {
    // Both ends are included, so there is one point more than there are steps: from -0.5 to 0.5 in
    // 4 steps gives -90, -45, 0, 45 and 90 degrees.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, fraction(step, steps)) * kPi;
        profile.emplace_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)), 0);
    }
}

/// The value so far along a spline through evenly spaced ones; never below 0.
float spread(const std::vector<float>& values, float along) {
    constexpr int kSteps = 6;
    Points knots;
    // Each number fills all three coordinates, so that the curve code for points can smooth it; x
    // is read back below.
    for (const float value : values) knots.emplace_back(value);
    const Points curve = curves::smoothed(knots, kSteps, false);
    const float place = along * static_cast<float>(curve.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    // A spline can swing below its knots, and a negative radius or width would turn a shape inside
    // out.
    return std::max(glm::mix(curve[before], curve[std::min(before + 1, curve.size() - 1)], glm::fract(place)).x, 0.0f);
}

/// Sews rows of equal length, given one after the other along z and each from left to right.
void sewRows(Skin& skin, int rowLength) {
    for (int i = 0; i + rowLength < static_cast<int>(skin.points.size()); ++i) {
        // The last point of a row has no neighbour to its right; the next index already belongs to
        // the following row. With 9 points in rows of 3, indices 2 and 5 are skipped and 4 cells
        // are sewn.
        if ((i + 1) % rowLength == 0) continue;
        skin.triangles.push_back({i, i + rowLength, i + 1});
        skin.triangles.push_back({i + 1, i + rowLength, i + rowLength + 1});
    }
}

// Goes round from +z towards +x, as ellipse does. A radius above 0 gives three points to each
// corner, 12 in all, and a radius of 0 gives 4.
Points roundedRectangle(const Vec2& inner, float radius) {
    Points outline;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec3 centre(corner < 2 ? inner.x : -inner.x, 0, corner % 3 == 0 ? inner.y : -inner.y);
        for (int step = 0; step <= (radius > 0 ? 2 : 0); ++step) {
            const float angle = static_cast<float>(corner * 2 + step) * kPi / 4;
            outline.push_back(centre + radius * Vec3(std::sin(angle), 0, std::cos(angle)));
        }
    }
    return outline;
}

}  // namespace

Points ellipse(const Vec2& size, int sides) {
    Points outline;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * fraction(side, sides);
        outline.emplace_back(std::sin(angle) * size.x / 2, 0, std::cos(angle) * size.y / 2);
    }
    return outline;
}

Skin box(const Vec3& size, float rounding) {
    const Vec3 half = size / 2.0f;
    // Kept just under half the shortest side, so that the corners do not overlap: a side of 0.2
    // limits a rounding of 0.3 to just below 0.1.
    const float radius = std::min({rounding, half.x - kTiny, half.y - kTiny, half.z - kTiny});
    const Vec2 inner = Vec2(half.x, half.z) - std::max(radius, 0.0f);
    // A rounded box steps in once towards its top and bottom; smooth normals do the rest.
    const Points lid = roundedRectangle(inner, radius * 0.25f);
    Loft loft;
    loft.ring(raised(lid, -half.y), 0);
    loft.lid(lid, false);
    if (radius > 0) {
        // Has 12 points like the lid, so the rings match. For a cube of size 1 with a radius of
        // 0.2, the lid reaches out to 0.35 and the waist to the full 0.5, at heights of -0.35 and
        // 0.35.
        const Points waist = roundedRectangle(inner, radius);
        const float shoulder = radius * 0.75f;
        loft.ring(raised(waist, shoulder - half.y), shoulder / size.y);
        loft.ring(raised(waist, half.y - shoulder), 1 - shoulder / size.y);
    }
    loft.ring(raised(lid, half.y), 1);
    loft.lid(lid, true);
    return radius > 0 ? rounded(loft.finish()) : loft.finish();
}

// Turns a profile about the y axis, with x as the distance from it and y as the height. The
// profile must not be empty and runs from the bottom up round the outside, since its order decides
// which way the triangles face.
Skin lathe(const Points& profile, int sides) {
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](const Vec3& point) { return point.y; });
    Loft loft;
    for (const Vec3& point : profile) {
        const Points ring = point.x < kTiny ? Points{Vec3(0)} : ellipse(Vec2(point.x * 2), sides);
        // How far along is the share of the height. The lower limit avoids dividing by 0 for a
        // flat profile.
        loft.ring(raised(ring, point.y), (point.y - lowest.y) / std::max(highest.y - lowest.y, kTiny));
    }
    return loft.finish();
}

Skin sphere(const Vec3& size, int sides) {
    Points profile;
    // Half a circle from the bottom pole to the top one; 10 sides give 6 steps. At least 2 steps
    // keep a ring at the middle.
    addArc(profile, {0, 0}, {0.5f, 0.5f}, -0.5f, 0.5f, std::max(2, (sides * 3 + 2) / 5));
    return rounded(scaled(lathe(profile, sides), size));
}

Skin dome(const Vec3& size, int sides) {
    // Starting on the axis closes the flat underside.
    Points profile{{0, -0.5f, 0}};
    addArc(profile, {0, -0.5f}, {0.5f, 1}, 0, 0.5f, std::max(2, sides / 3));
    return scaled(lathe(profile, sides), size);
}

Skin capsule(const Vec3& size, int sides) {
    // The height of one cap as a share of the whole, chosen so that scaling makes it round: a size
    // of 1 by 4 by 1 gives 0.125, which becomes 0.5, half the width. The limit keeps the two caps
    // from meeting in the middle.
    const float cap = std::min(std::min(size.x, size.z) / size.y / 2, 0.49f);
    const int steps = std::max(2, sides / 4);
    Points profile;
    addArc(profile, {0, cap - 0.5f}, {0.5f, cap}, -0.5f, 0, steps);
    addArc(profile, {0, 0.5f - cap}, {0.5f, cap}, 0, 0.5f, steps);
    return rounded(scaled(lathe(profile, sides), size));
}

Skin cylinder(const Vec3& size, int sides) {
    return scaled(lathe({{0, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0, 0.5f, 0}}, sides), size);
}

Skin cone(const Vec3& size, int sides) {
    return scaled(lathe({{0, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}}, sides), size);
}

Skin wedge(const Vec3& size) {
    Skin skin;
    for (const float z : {-0.5f, 0.5f}) {
        skin.points.insert(skin.points.end(), {{{-0.5f, -0.5f, z}}, {{0, 0.5f, z}, 1}, {{0.5f, -0.5f, z}}});
    }
    // Points 0 to 2 are one end and 3 to 5 the other, with 1 and 4 on the ridge. The first two
    // triangles close the ends; then come two each for the left slope, the right slope and the
    // underside.
    skin.triangles = {{0, 1, 2}, {3, 5, 4}, {0, 3, 4}, {0, 4, 1}, {1, 4, 5}, {1, 5, 2}, {2, 5, 3}, {2, 3, 0}};
    skin.crease = 0;
    return scaled(std::move(skin), size);
}

Skin torus(const Vec3& size, int sides) {
    // Half the height as a share of the narrower width: a size of 4 by 1 by 4 gives 0.125, which
    // scales back to 0.5.
    const float thickness = size.y / std::min(size.x, size.z) / 2;
    Points profile;
    // A full turn that begins and ends on the inner side, so the last ring lies on the first and
    // closes the surface. The centre is set in by the thickness, so that the outer edge lies at
    // 0.5.
    addArc(profile, {0.5f - thickness, 0}, {thickness, 0.5f}, -1, 1, std::max(4, sides / 2));
    return rounded(scaled(lathe(profile, sides), size));
}

Skin tube(const Points& line, const std::vector<float>& radii, int sides) {
    Loft loft;
    // Any start direction works unless it runs nearly along the line, where taking out the forward
    // part would leave almost nothing to normalise.
    Vec3 across = std::abs(curves::directionAt(line, 0).x) < 0.9f ? kRight : kForward;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The line needs at least two points, or this divides 0 by 0.
        const float along = fraction(i, line.size() - 1);
        const float radius = spread(radii, along);
        const Vec3 forward = curves::directionAt(line, i);
        // Carried on from ring to ring, so that the tube does not twist.
        across = glm::normalize(across - forward * glm::dot(across, forward));
        // A ring of the ball around this point, so many quarter turns from its middle towards the front.
        const auto addRing = [&](float quarters) {
            // The width shrinks to 0 at one quarter turn either way, which makes that ring a tip.
            const float width = 2 * radius * std::cos(quarters * kPi / 2);
            const Vec3 centre = line[i] + forward * radius * kEndBulge * std::sin(quarters * kPi / 2);
            Points ring = ellipse(Vec2(width), width < kTiny ? 1 : sides);
            // Moves the flat ring into the plane at right angles to the line.
            for (Vec3& point : ring) point = centre + across * point.x + glm::cross(across, forward) * point.z;
            loft.ring(ring, along);
        };
        // An end that already narrows to a point needs no rounding.
        const int endSteps = radius < kTiny ? 0 : std::max(1, sides / 5);
        // The start is built from the tip inwards and the end from the middle outwards, so the
        // rings stay in order along the tube. With 10 sides the first point gets rings at -1, -0.5
        // and 0.
        for (int step = i == 0 ? endSteps : 0; step > 0; --step) addRing(-fraction(step, endSteps));
        addRing(0);
        for (int step = 1; i + 1 == line.size() && step <= endSteps; ++step) addRing(fraction(step, endSteps));
    }
    return rounded(loft.finish());
}

Skin extrusion(const Points& outline, float height, float flare, float bevel) {
    const Points edge = curves::upright(outline);
    Loft loft;
    loft.ring(curves::widened(edge, flare), 0);
    // Triangulates the plain edge but fills the widened ring, whose points correspond one to one.
    loft.lid(edge, false);
    if (bevel > 0) loft.ring(raised(edge, height - bevel), 1 - bevel / height);
    // The top is drawn in by as much as the bevel is high, which slopes it at 45 degrees. With a
    // height of 1 and a bevel of 0.2, the wall ends at 0.8.
    const Points top = curves::widened(edge, -bevel);
    loft.ring(raised(top, height), 1);
    loft.lid(top, true);
    return loft.finish();
}

Skin patch(const Points& outline, float feather) {
    const Points edge = curves::upright(outline);
    Loft loft;
    // The clear outer ring comes first, so that the edge is the last ring and the lid fills it.
    // Opacity then fades from 1 at the edge to 0 outside.
    if (feather > 0) loft.ring(curves::widened(edge, feather), 1, 0);
    loft.ring(edge, 0);
    loft.lid(edge, true);
    return loft.finish();
}

Skin ribbon(const Points& line, const std::vector<float>& widths, float feather) {
    Skin skin;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The line must not run straight up or down, where this cross product is 0 and has no
        // direction.
        const Vec3 right = glm::normalize(glm::cross(kUp, curves::directionAt(line, i)));
        const float half = spread(widths, fraction(i, line.size() - 1)) / 2;
        if (feather > 0) skin.points.push_back({line[i] - right * (half + feather), 1, 0});
        // Here the second number counts across the ribbon, 0 on the middle line and 1 at both
        // sides, and not along its length.
        skin.points.insert(skin.points.end(), {{line[i] - right * half, 1}, {line[i], 0}, {line[i] + right * half, 1}});
        if (feather > 0) skin.points.push_back({line[i] + right * (half + feather), 1, 0});
    }
    // Must match the points added for each step above: three, and two more with a feather.
    sewRows(skin, feather > 0 ? 5 : 3);
    return skin;
}

Skin sheet(const Vec2& size, float cell) {
    // Rounds to whole cells, with at least one each way. A size of 7 by 0.4 with cells of 3 gives
    // 2 by 1, each stretched to 3.5 by 0.4 so that they fill the sheet exactly.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::round(size / cell)), 1);
    Skin skin;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const Vec2 place = (Vec2(column, row) / Vec2(cells) - 0.5f) * size;
            skin.points.push_back({{place.x, 0, place.y}, fraction(row, cells.y)});
        }
    }
    sewRows(skin, cells.x + 1);
    return skin;
}

}  // namespace platform::shapes
