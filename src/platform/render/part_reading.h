#pragma once

// The two halves of a model's part that need nothing but its own fields: its shape and where its copies go.

#include <map>
#include <optional>

#include "platform/render/shapes.h"
#include "platform/scene/fields.h"

namespace platform {

/// The lists of points that a model has given names to, smoothed.
using NamedLines = std::map<std::string, curves::Points>;

/// What a part's groups and its file have settled for its shape.
struct ShapeStyle {
    /// Multiplies the number of sides of round shapes and the steps of smoothed lines.
    float detail = 1;
    /// How large one of the part's own units looks, as a part of a model's unit in a battle on a full-sized screen.
    /// What looks smaller needs fewer sides to look as round.
    float scale = 1;
    /// Fixes the number of sides, when above 0.
    int sides = 0;
    float rough = 0;
    std::uint32_t seed = 0;
};

/// A list of [x, y, z] or [x, z] points, or the name of one.
curves::Points readPoints(const Json& value, const NamedLines& lines);

/// Nothing when the part names no shape.
std::optional<Skin> readShape(Fields& part, const ShapeStyle& style, const NamedLines& lines);

/// The part's "at", "turn" and "scale".
Mat4 readMove(Fields& part);
/// Where the copies go that "repeat", "places" and "scatter" ask for; just `move` when there are none.
std::vector<Mat4> readCopies(Fields& part, const Mat4& move, const NamedLines& lines);

}  // namespace platform
