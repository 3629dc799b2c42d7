/*
 * Turns a part's own placement and its requests for copies into a list of matrices, one for each
 * copy. readCopies starts with the part's move and lets "repeat", "places" and "scatter" multiply
 * the list in that order, each as an outer move around what came before. A scatter throws places
 * at random into a region or along a line and keeps those that pass isFree. Its dice depend on its
 * seed alone, so the same fields give the same layout.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/bounds.h"
#include "platform/core/error.h"
#include "platform/render/noise.h"
#include "platform/render/part_reading.h"

namespace platform {
namespace {

using curves::Points;

/// A scatter gives up on a crowded area after this many throws for each copy it was asked for.
constexpr int kThrowsPerCopy = 30;

// The rightmost factor acts first: a point is scaled, then turned, then moved, so neither scale
// nor turn shifts the place.
Mat4 compose(const Vec3& place, const Vec3& turn, const Vec3& scale) {
    return glm::scale(glm::translate(Mat4(1), place) * glm::mat4_cast(fromEuler(turn)), scale);
}

/// Each copy is the one before, stepped, turned and scaled about the origin of the part's group.
std::vector<Mat4> repeated(const Json& values) {
    Fields fields(values);
    int count = 1;
    Vec3 step(0), turn(0);
    float scale = 1;
    fields.read("count", count);
    fields.read("step", step);
    fields.read("turn", turn);
    fields.read("scale", scale);
    fields.rejectUnread();
    std::vector<Mat4> moves;
    for (float i = 0; i < static_cast<float>(count); ++i) {
        // Worked out from i alone, so the step is neither turned nor scaled by earlier copies.
        // With step [2, 0, 0] and scale 0.5, copy 2 has moved by 4 and is a quarter of the size.
        // Copy 0 is the identity and keeps the original.
        moves.push_back(compose(step * i, turn * i, Vec3(std::pow(scale, i))));
    }
    return moves;
}

/// Each place is [x, z] or [x, y, z, heading, scale], of which the last two may be left out.
std::vector<Mat4> placed(const std::vector<std::vector<float>>& places) {
    std::vector<Mat4> moves;
    for (std::vector<float> place : places) {
        if (place.size() < 2 || place.size() > 5) throw Error("a place is [x, z] or [x, y, z, heading, scale]");
        if (place.size() == 2) place.insert(place.begin() + 1, 0);
        const float heading = place.size() > 3 ? place[3] : 0;
        const float scale = place.size() > 4 ? place[4] : 1;
        moves.push_back(compose({place[0], place[1], place[2]}, {0, heading, 0}, Vec3(scale)));
    }
    return moves;
}

class Scatter {
public:
    Scatter(const Json& values, const NamedLines& lines) {
        Fields fields(values);
        fields.read("count", count_);
        fields.read("seed", seed_);
        fields.read("scale", scale_);
        fields.read("heading", heading_);
        fields.read("spacing", spacing_);
        fields.read("offset", offset_);
        readRegion(fields, lines);
        for (const Json& entry : fields.take("avoid").items()) {
            Fields avoid(entry);
            KeepOut& keepOut = keepOuts_.emplace_back();
            keepOut.filled = avoid.has("inside");
            keepOut.line = readPoints(avoid.take(keepOut.filled ? "inside" : "line"), lines);
            // Repeats the first point so that the distance is also measured to the edge that
            // closes the outline.
            if (keepOut.filled) keepOut.line.push_back(keepOut.line.front());
            avoid.read("by", keepOut.distance);
            avoid.rejectUnread();
        }
        fields.rejectUnread();
    }

    std::vector<Mat4> moves() const {
        Dice dice(static_cast<std::uint32_t>(seed_));
        std::vector<Mat4> moves;
        // Asking for 10 copies allows 300 throws; when those run out, the list stays shorter and
        // no error is raised. Heading and scale are drawn even for a place that is then refused,
        // so each throw uses up equally many numbers and a changed "avoid" does not alter what
        // later throws pick.
        for (int throws = 0; throws < count_ * kThrowsPerCopy && std::ssize(moves) < count_; ++throws) {
            const Vec3 place = pick(dice);
            const float heading = dice.between(heading_.x, heading_.y);
            const float scale = dice.between(scale_.x, scale_.y);
            if (isFree(place, moves)) moves.push_back(compose(place, {0, heading, 0}, Vec3(scale)));
        }
        return moves;
    }

private:
    struct KeepOut {
        Points line;
        bool filled = false;
        float distance = 0;
    };

    void readRegion(Fields& fields, const NamedLines& lines) {
        if (fields.has("along")) {
            along_ = readPoints(fields.take("along"), lines);
            if (along_.size() < 2) fields.reject("along", "has too few points");
        } else if (fields.has("inside")) {
            inside_ = readPoints(fields.take("inside"), lines);
        } else if (float radius = 0; fields.read("radius", radius)) {
            inside_ = shapes::ellipse(Vec2(radius * 2), 16);
        } else if (Vec4 area; fields.read("area", area)) {
            inside_ = {{area[0], 0, area[1]}, {area[2], 0, area[1]}, {area[2], 0, area[3]}, {area[0], 0, area[3]}};
        } else {
            throw Error("a scatter needs \"area\", \"radius\", \"inside\" or \"along\"");
        }
        for (const Vec3& corner : inside_) bounds_.include(corner);
    }

    Vec3 pick(Dice& dice) const {
        if (along_.empty()) {
            // The box around the outline also holds places beyond the outline, which isFree
            // refuses.
            const float x = dice.between(bounds_.min.x, bounds_.max.x);
            return {x, 0, dice.between(bounds_.min.z, bounds_.max.z)};
        }
        const curves::Station station = curves::along(along_, dice.unit());
        const float hand = dice.unit() < 0.5f ? -1 : 1;
        // The cross product points level and sideways from the line, and hand picks the side. An
        // offset of [2, 3] fills a band on either side and leaves the line itself bare.
        return station.place + glm::cross(kUp, station.direction) * hand * dice.between(offset_.x, offset_.y);
    }

    bool isFree(const Vec3& place, const std::vector<Mat4>& taken) const {
        const auto forbids = [&](const KeepOut& keepOut) {
            return curves::distanceTo(keepOut.line, place) < keepOut.distance ||
                   (keepOut.filled && curves::contains(keepOut.line, place));
        };
        // Column 3 of a matrix is where the copy's origin went, so spacing is kept between origins
        // and takes no account of the copies' sizes.
        const auto crowds = [&](const Mat4& other) { return glm::distance(Vec3(other[3]), place) < spacing_; };
        return (inside_.empty() || curves::contains(inside_, place)) && std::ranges::none_of(keepOuts_, forbids) &&
               (spacing_ <= 0 || std::ranges::none_of(taken, crowds));
    }

    int count_ = 1;
    int seed_ = 0;
    Vec2 scale_{1};
    Vec2 heading_{0, 360};
    Vec2 offset_{0};
    float spacing_ = 0;
    Points along_;
    Points inside_;
    Bounds bounds_;
    std::vector<KeepOut> keepOuts_;
};

}  // namespace

Mat4 readMove(Fields& part) {
    Vec3 place(0), turn(0), scale(1);
    part.read("at", place);
    part.read("turn", turn);
    part.read("scale", scale);
    return compose(place, turn, scale);
}

std::vector<Mat4> readCopies(Fields& part, const Mat4& move, const NamedLines& lines) {
    std::vector<Mat4> copies{move};
    const auto multiply = [&](const std::vector<Mat4>& moves) {
        // Emptying the list means the originals survive only through an identity among the moves,
        // such as copy 0 of "repeat"; "places" replaces them. Three repeats at two places make six
        // copies, the whole row at each place. No moves at all leave no copies.
        const std::vector<Mat4> originals = std::exchange(copies, {});
        for (const Mat4& outer : moves) {
            for (const Mat4& original : originals) copies.push_back(outer * original);
        }
    };
    if (part.has("repeat")) multiply(repeated(part.take("repeat")));
    if (std::vector<std::vector<float>> places; part.read("places", places)) multiply(placed(places));
    if (part.has("scatter")) multiply(Scatter(part.take("scatter"), lines).moves());
    return copies;
}

}  // namespace platform
