/*
 * Reads the one shape a part names and builds its skin. readShape finds the first key of kShapes
 * that the part has and runs the matching ShapeReader method, which takes its size or points from
 * that key and its extras from other fields. The finished points are then tapered and roughened,
 * in that order. Round shapes get their number of sides from how large they will look, so the
 * style's scale must be settled beforehand.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/error.h"
#include "platform/render/noise.h"
#include "platform/render/part_reading.h"

namespace platform {
namespace {

using curves::Points;

constexpr int kFewestSides = 5;
constexpr int kMostSides = 32;

/// Reads the fields of one shape, whose own key holds its size or its points.
class ShapeReader {
public:
    ShapeReader(Fields& part, std::string_view key, const ShapeStyle& style, const NamedLines& lines)
        : part_(part), key_(key), style_(style), lines_(lines) {}

    Skin box() { return shapes::box(size<Vec3>(), number("round", 0)); }
    Skin wedge() { return shapes::wedge(size<Vec3>()); }
    Skin sheet() { return shapes::sheet(size<Vec2>(), std::max(number("cell", 2), 0.1f)); }

    template <Skin (*Make)(const Vec3&, int)>
    Skin round() {
        // Only the footprint counts towards the sides, not the height: [2, 5, 4] is treated as 3
        // wide.
        const auto box = size<Vec3>();
        return Make(box, sides((box.x + box.z) / 2));
    }

    Skin lathe() {
        Points profile = line(2, false);
        float widest = 0;
        for (Vec3& point : profile) {
            // An [x, z] point arrives as (x, 0, z); its second number becomes the height here, and
            // x is the distance from the axis. The sides follow from twice the largest such
            // distance.
            point = {point.x, point.z, 0};
            widest = std::max(widest, point.x * 2);
        }
        return shapes::lathe(profile, sides(widest));
    }

    Skin tube() {
        const std::vector<float> radii = numbers("radius");
        // numbers() rejects an empty list, for which max would have no answer.
        return shapes::tube(line(2, false, 1), radii, sides(std::ranges::max(radii) * 2));
    }

    Skin extrude() {
        return shapes::extrusion(line(3, true), number("height", 1), number("flare", 0), number("bevel", 0));
    }

    /// An extrusion stood on its edge, so that its outline is drawn as seen from the front.
    Skin plate() {
        const float depth = number("depth", 0.1f);
        Skin skin = shapes::extrusion(line(3, true), depth, 0, 0);
        // Swapping y and z alone would mirror the shape and turn its triangles inside out; the
        // minus sign makes it a rotation. It also centres the plate: with depth 0.1, y 0 goes to z
        // 0.05 and y 0.1 to z -0.05.
        for (Skin::Point& point : skin.points) point.place = {point.place.x, point.place.z, depth / 2 - point.place.y};
        return skin;
    }

    Skin ribbon() { return shapes::ribbon(line(2, false), numbers("width"), number("feather", 0)); }

    Skin patch() {
        Vec2 oval;
        // Two plain numbers are the width and depth of an oval; anything else is read as an
        // outline.
        if (!decode(part_.take(key_), oval)) return shapes::patch(line(3, true), number("feather", 0));
        return shapes::patch(shapes::ellipse(oval, sides((oval.x + oval.y) / 2)), number("feather", 0));
    }

private:
    template <class Size>
    Size size() {
        Size size;
        part_.read(key_, size);
        if (glm::any(glm::lessThanEqual(size, Size(0)))) part_.reject(key_, "must be larger than nothing");
        return size;
    }

    float number(std::string_view key, float otherwise) {
        part_.read(key, otherwise);
        return otherwise;
    }

    /// One number, or several to spread along a line.
    std::vector<float> numbers(std::string_view key) {
        if (part_.take(key).isNumber()) return {number(key, 0)};
        std::vector<float> values;
        part_.read(key, values);
        if (values.empty()) part_.reject(key, "needs a number or a list of numbers");
        return values;
    }

    Points line(std::size_t fewestPoints, bool closed, float smoothing = 0) {
        const Points points = readPoints(part_.take(key_), lines_);
        if (points.size() < fewestPoints) part_.reject(key_, "has too few points");
        // Detail below 1 does not coarsen a line, and a fraction rounds up: smooth 1 at detail 1.5
        // gives 2 steps, while smooth 0 stays 0.
        const float steps = number("smooth", smoothing) * std::max(style_.detail, 1.0f);
        return curves::smoothed(points, static_cast<int>(std::ceil(steps)), closed);
    }

    /// Enough for the shape to look round at the size at which it is shown.
    int sides(float width) const {
        // A fixed number overrides size and detail, and may go down to 3, below kFewestSides.
        if (style_.sides > 0) return std::clamp(style_.sides, 3, kMostSides);
        const float looks = width * style_.scale;
        // Sides grow quickly while a shape looks small and slowly from about 1.1 units on. At
        // detail 1, a look of 0.5 gives 6.5, rounded to 7, and a look of 4 gives 13.
        const float wanted = std::min(3.5f + 6 * looks, 9 + looks) * style_.detail;
        return std::clamp(static_cast<int>(std::round(wanted)), kFewestSides, kMostSides);
    }

    Fields& part_;
    std::string_view key_;
    const ShapeStyle& style_;
    const NamedLines& lines_;
};

// The order matters when a part has several of these keys: the first one listed here wins.
constexpr std::pair<std::string_view, Skin (ShapeReader::*)()> kShapes[] = {
    {"box", &ShapeReader::box},
    {"sphere", &ShapeReader::round<shapes::sphere>},
    {"dome", &ShapeReader::round<shapes::dome>},
    {"capsule", &ShapeReader::round<shapes::capsule>},
    {"cylinder", &ShapeReader::round<shapes::cylinder>},
    {"cone", &ShapeReader::round<shapes::cone>},
    {"torus", &ShapeReader::round<shapes::torus>},
    {"wedge", &ShapeReader::wedge},
    {"lathe", &ShapeReader::lathe},
    {"tube", &ShapeReader::tube},
    {"extrude", &ShapeReader::extrude},
    {"plate", &ShapeReader::plate},
    {"ribbon", &ShapeReader::ribbon},
    {"patch", &ShapeReader::patch},
    {"sheet", &ShapeReader::sheet},
};

void taper(Skin& skin, float top) {
    for (Skin::Point& point : skin.points) {
        // Narrows towards the y axis as along goes from 0 to 1: with top 0.5, a point halfway
        // keeps 0.75 of its width.
        const float width = glm::mix(1.0f, top, point.along);
        point.place *= Vec3(width, 1, width);
    }
}

/// Shakes every point. What is level stays level, so that ground can have a ragged edge and still be walked on.
void roughen(Skin& skin, float amount, bool keepHeights, std::uint32_t seed) {
    constexpr float kGrain = 1.7f;
    for (Skin::Point& point : skin.points) {
        // The shake depends only on place and seed, so points that share a place move together and
        // no seam opens. Squashing the height for ground makes its upper and lower edges sample
        // nearby noise and shift more alike.
        const Vec3 sample = (keepHeights ? point.place * Vec3(1, 0.3f, 1) : point.place) * kGrain;
        const Vec3 shake(smoothNoise(sample, seed), keepHeights ? 0.5f : smoothNoise(sample, seed + 1),
                         smoothNoise(sample, seed + 2));
        // Noise runs from 0 to 1, so each axis moves by at most 1.5 times the amount, either way.
        // The fixed 0.5 for level shapes cancels to no change in height.
        point.place += (shake - 0.5f) * 3.0f * amount;
    }
}

}  // namespace

Points readPoints(const Json& value, const NamedLines& lines) {
    if (value.isString()) {
        const auto found = lines.find(value.asString());
        if (found == lines.end()) throw Error("unknown line {}", value.dump());
        return found->second;
    }
    Points points;
    for (const Json& item : value.items()) {
        Vec2 level;
        Vec3 point;
        // The two-number form is tried first: [4, 7] becomes (4, 0, 7).
        if (item.isArray() && decode(item, level)) {
            point = {level.x, 0, level.y};
        } else if (!item.isArray() || !decode(item, point)) {
            throw Error("{} is not a point", item.dump());
        }
        points.push_back(point);
    }
    if (points.empty()) throw Error("{} is not a list of points", value.dump());
    return points;
}

std::optional<Skin> readShape(Fields& part, const ShapeStyle& style, const NamedLines& lines) {
    for (const auto& [key, read] : kShapes) {
        if (!part.has(key)) continue;
        Skin skin = (ShapeReader(part, key, style, lines).*read)();
        // Tapering first leaves the roughness at full strength at the narrow end, where it would
        // otherwise be squeezed too.
        if (float top = 1; part.read("taper", top)) taper(skin, top);
        const bool isGround = key == "extrude" || key == "ribbon" || key == "patch" || key == "sheet";
        if (style.rough > 0) roughen(skin, style.rough, isGround, style.seed);
        return skin;
    }
    return std::nullopt;
}

}  // namespace platform
