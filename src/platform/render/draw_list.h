#pragma once

// What one frame of the 3D scene shows. The renderers of a scene add to a DrawList and the device draws it, so
// neither knows the other. Models stay meshes on the graphics card. Everything else (shadows, decals, particles) is
// unlit coloured triangles made afresh each frame, which needs no textures and one draw call for each layer.

#include <array>
#include <memory>
#include <span>

#include "platform/render/mesh.h"

namespace platform {

inline constexpr glm::vec4 kShadowColour{0.12f, 0.07f, 0.2f, 0.3f};
/// The part of a shadow's radius that is fully dark.
inline constexpr float kShadowCore = 0.7f;
/// Keeps shadows clear of the ground and of the roads and patches that lie on it.
inline constexpr float kShadowLift = 0.09f;

/// An orthographic view. Depth is measured along `forward`.
struct View {
    /// (x, y) from -1 to 1 across the picture; z from -1 at the near plane to 1 at the far one.
    glm::mat4 worldToClip() const;
    /// False only when a ball is surely out of the picture.
    bool sees(const glm::vec3& centre, float radius) const;
    bool sees(const Bounds& bounds, const glm::mat4& toWorld) const;

    glm::vec3 eye{0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
    glm::vec2 halfSize{1};
    float nearPlane = -100;
    float farPlane = 300;
};

struct Light {
    /// Towards the sun: to the viewer's right, up, and away from the viewer. It turns with the camera, so that both
    /// players, who look at the field from opposite ends, see the lit side of things.
    glm::vec3 toSun{-0.5f, 0.8f, -0.35f};
    /// What a colour is multiplied by on level ground in the sun, and in the shade.
    glm::vec3 sun{1};
    glm::vec3 ambient{0.74f, 0.68f, 0.8f};
    glm::vec4 backdrop{0.16f, 0.1f, 0.3f, 1};
    /// Where the shadows of things in the air fall.
    float groundLevel = 0;
};

struct ModelDraw {
    std::shared_ptr<const Mesh> mesh;
    /// The mesh's joints follow one another in `DrawList::joints` from here on.
    std::size_t firstJoint = 0;
    glm::vec3 side{1};
    glm::vec4 tint{1};
    /// A colour laid over the whole model, as strongly as its alpha says.
    glm::vec4 flash{0};
    float outlineWidth = 0;
};

/// Unlit triangles.
class FlatBatch {
public:
    struct Vertex {
        glm::vec3 place;
        /// Multiplied by its alpha. With an alpha below that, the colour adds light to what is behind it.
        glm::u8vec4 colour;
    };

    /// A plane to draw in: `x` and `y` are as long as one unit of the figure.
    struct Frame {
        glm::vec3 centre;
        glm::vec3 x;
        glm::vec3 y;
    };

    /// One loop of a figure: its outline at some scale.
    struct Band {
        Band(const glm::vec2& scale, const glm::vec4& colour) : scale(scale), colour(colour) {}
        Band(float scale, const glm::vec4& colour) : Band(glm::vec2(scale), colour) {}

        glm::vec2 scale;
        glm::vec4 colour;
    };

    /// Draws copies of an outline around the frame's centre, from the smallest to the largest, and shades from each to
    /// the next. A first band of scale 0 fills the middle. `glow` turns covering into adding light.
    void addFigure(const Frame& frame, std::span<const glm::vec2> outline, std::initializer_list<Band> bands,
                   float glow = 0);

    /// One four-cornered face in one colour.
    void addQuad(const std::array<glm::vec3, 4>& corners, const glm::vec4& colour);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// Points evenly around a circle of radius 1.
std::vector<glm::vec2> circleOutline(int sides);

struct DrawList {
    /// A soft shadow under something that stands at `toWorld`. One in the air casts it on `light.groundLevel`.
    void addShadow(const glm::mat4& toWorld, const glm::vec2& radii, float opacity, bool inTheAir);

    View view;
    Light light;
    /// Seconds, for wind and water.
    float time = 0;

    std::vector<ModelDraw> models;
    /// From the rest pose to the world.
    std::vector<glm::mat4> joints;
    /// These lie over all scenery, however uneven, and under all other models.
    FlatBatch groundMarks;
    /// These are hidden by whatever stands before them.
    FlatBatch particles;
};

}  // namespace platform
