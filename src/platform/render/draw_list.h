#pragma once

// What one frame of the 3D scene shows. The renderers of a scene add to a DrawList and the device draws it, so
// neither knows the other. Models stay meshes on the graphics card. Everything else (shadows, decals, particles) is
// unlit coloured triangles made afresh each frame, which needs no textures and one draw call for each layer.

#include <array>
#include <memory>
#include <span>

#include "platform/render/mesh.h"

namespace platform {

inline constexpr Color kShadowColour{0.12f, 0.07f, 0.2f, 0.3f};
/// The part of a shadow's radius that is fully dark.
inline constexpr float kShadowCore = 0.7f;
/// Keeps shadows clear of the ground and of the roads and patches that lie on it.
inline constexpr float kShadowLift = 0.09f;

/// An orthographic view. Depth is measured along `forward`.
struct View {
    /// (x, y) from -1 to 1 across the picture; z from -1 at the near plane to 1 at the far one.
    Mat4 worldToClip() const;
    /// False only when a ball is surely out of the picture.
    bool sees(const Vec3& centre, float radius) const;
    bool sees(const Bounds& bounds, const Mat4& toWorld) const;

    Vec3 eye{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 halfSize{1};
    float nearPlane = -100;
    float farPlane = 300;
};

struct Light {
    /// Towards the sun: to the viewer's right, up, and away from the viewer. It turns with the camera, so that both
    /// players, who look at the field from opposite ends, see the lit side of things.
    Vec3 toSun{-0.5f, 0.8f, -0.35f};
    /// What a colour is multiplied by on level ground in the sun, and in the shade.
    Vec3 sun{1};
    Vec3 ambient{0.74f, 0.68f, 0.8f};
    Color backdrop{0.16f, 0.1f, 0.3f, 1};
    /// Where the shadows of things in the air fall.
    float groundLevel = 0;
};

struct ModelDraw {
    std::shared_ptr<const Mesh> mesh;
    /// The mesh's joints follow one another in `DrawList::joints` from here on.
    std::size_t firstJoint = 0;
    Vec3 side{1};
    Color tint{1};
    /// A colour laid over the whole model, as strongly as its alpha says.
    Color flash{0};
    float outlineWidth = 0;
    /// Laid over the dark line in the same way.
    Color outlineColour{0};
};

/// Unlit triangles.
class FlatBatch {
public:
    struct Vertex {
        Vec3 place;
        /// Multiplied by its alpha. With an alpha below that, the colour adds light to what is behind it.
        glm::u8vec4 colour;
    };

    /// A plane to draw in: `x` and `y` are as long as one unit of the figure.
    struct Frame {
        Vec3 centre;
        Vec3 x;
        Vec3 y;
    };

    /// One loop of a figure: its outline at some scale.
    struct Band {
        Band(const Vec2& scale, const Color& colour) : scale(scale), colour(colour) {}
        Band(float scale, const Color& colour) : Band(Vec2(scale), colour) {}

        Vec2 scale;
        Color colour;
    };

    /// Draws copies of an outline around the frame's centre, from the smallest to the largest, and shades from each to
    /// the next. A first band of scale 0 fills the middle. `glow` turns covering into adding light.
    void addFigure(const Frame& frame, std::span<const Vec2> outline, std::initializer_list<Band> bands,
                   float glow = 0);

    /// One four-cornered face in one colour.
    void addQuad(const std::array<Vec3, 4>& corners, const Color& colour);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Points evenly around a circle of radius 1.
std::vector<Vec2> circleOutline(int sides);

struct DrawList {
    /// A soft shadow under something that stands at `toWorld`. One in the air casts it on `light.groundLevel`.
    void addShadow(const Mat4& toWorld, const Vec2& radii, const Color& colour, bool inTheAir);

    View view;
    Light light;
    /// Seconds, for wind and water.
    float time = 0;

    std::vector<ModelDraw> models;
    /// From the rest pose to the world.
    std::vector<Mat4> joints;
    /// These lie over all scenery, however uneven, and under all other models.
    FlatBatch groundMarks;
    /// These are hidden by whatever stands before them.
    FlatBatch particles;
};

}  // namespace platform
