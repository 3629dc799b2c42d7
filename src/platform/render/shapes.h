#pragma once

// The primitives that models are composed of, as bare skins of triangles. Nearly all are lofts: rings of points
// sewn one to the next. Normals and colours come later (mesh_builder.h), after a skin was tapered or roughened.

#include "platform/render/curves.h"

namespace platform {

struct Skin {
    struct Point {
        Vec3 place;
        /// How far along the shape the point is, 0 to 1: from the bottom up, or from a line's start to its end.
        float along = 0;
        float opacity = 1;
    };

    std::vector<Point> points;
    /// Wound so that (b - a) x (c - a) points out of the shape.
    std::vector<std::array<int, 3>> triangles;
    /// Faces that meet at a sharper angle, in degrees, show an edge between them.
    float crease = 65;
};

namespace shapes {

/// These fill a box of `size` around the origin, with their axis along y.
Skin box(const Vec3& size, float rounding);
Skin sphere(const Vec3& size, int sides);
Skin dome(const Vec3& size, int sides);
Skin capsule(const Vec3& size, int sides);
Skin cylinder(const Vec3& size, int sides);
Skin cone(const Vec3& size, int sides);
/// A roof: its ridge runs along z.
Skin wedge(const Vec3& size);
/// A ring lying flat, as thick as the box is high.
Skin torus(const Vec3& size, int sides);

/// Turns a profile of (radius, height) points, given from the bottom up, around y.
Skin lathe(const curves::Points& profile, int sides);
/// A limb, horn or tail with rounded ends. The radii are spread evenly over the line.
Skin tube(const curves::Points& line, const std::vector<float>& radii, int sides);
/// An outline raised from y = 0 to `height`, its foot wider by `flare` and its top edge cut back by `bevel`.
Skin extrusion(const curves::Points& outline, float height, float flare, float bevel);

/// These lie flat and face up. Beyond their edge they fade out over `feather`.
Skin patch(const curves::Points& outline, float feather);
Skin ribbon(const curves::Points& line, const std::vector<float>& widths, float feather);
/// A sheet of squares, for mottling to show on.
Skin sheet(const Vec2& size, float cell);

/// An upright outline around the origin.
curves::Points ellipse(const Vec2& size, int sides);

}  // namespace shapes
}  // namespace platform
