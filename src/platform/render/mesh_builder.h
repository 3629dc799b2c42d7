#pragma once

// Turns skins into painted triangles, gathers them into pieces that can be placed any number of times, and sorts the
// finished heap into the ranges of a Mesh.

#include <array>
#include <optional>

#include "platform/render/mesh.h"
#include "platform/render/palette.h"
#include "platform/render/shapes.h"

namespace platform {

/// How a part is coloured and lit.
struct Finish {
    Paint paint;
    /// What the paint turns into towards the top or the far end of the shape.
    std::optional<Paint> fade;
    /// Lies on the faces that look up, like snow.
    std::optional<Paint> cap;
    /// Blotches, each about `mottleSize` across.
    std::optional<Paint> mottle;
    float mottleSize = 1;
    float opacity = 1;
    float glow = 0;
    float sway = 0;
    float water = 0;
    bool faceted = false;
    bool outlined = true;
    std::uint32_t seed = 0;
    std::uint8_t joint = 0;
};

/// Painted triangles.
struct Piece {
    enum class Kind : std::uint8_t { Outlined, Plain, Translucent, Shadow };

    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Kind kind;
    };

    static Piece painted(const Skin& skin, const Finish& finish);
    /// A soft shadow on the ground around the origin.
    static Piece shadow(const Vec2& radii);

    /// Adds a moved copy of `other`. The move may mirror it.
    void add(const Piece& other, const Mat4& move);
    /// Fills the vertices, indices, ranges and bounds of `mesh`.
    void sortInto(Mesh& mesh) &&;

    std::vector<MeshVertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace platform
