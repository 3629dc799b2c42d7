#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

#include "platform/core/bounds.h"

namespace platform {

class Assets;

/// Laid out as the graphics card reads it. The small integers stand for -1 to 1 and 0 to 1.
struct MeshVertex {
    Vec3 place{0};
    glm::i8vec3 normal{0};
    std::uint8_t joint = 0;
    /// The way the outline grows. Unlike the normal it is the same on both sides of an edge, so that it leaves no gap.
    glm::i8vec3 swell{0};
    std::uint8_t padding = 0;
    glm::u8vec4 colour{255};
    /// How much of the material's side colour is added to `colour`.
    std::uint8_t side = 0;
    std::uint8_t glow = 0;
    std::uint8_t sway = 0;
    std::uint8_t water = 0;
};

/// The triangles of one model, in its rest pose, ready to draw.
struct Mesh {
    /// Builds `models/<name>.json` (see docs/models.md). A higher `detail` rounds its shapes for a close look. `size`
    /// is how large the model is shown, as a part of its size in a battle on a full-sized screen: what is shown smaller
    /// looks as round with fewer sides.
    static Mesh load(Assets& assets, const std::string& name, float detail = 1, float size = 1);

    static constexpr int kMaxJoints = 20;

    struct Joint {
        std::string name;
        /// Always an earlier joint; the first joint, "root", has none.
        int parent = -1;
        Vec3 pivot{0};
    };

    /// A stretch of `indices` and the room its triangles take.
    struct Range {
        std::size_t first = 0;
        std::size_t count = 0;
        Bounds bounds;
    };

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Joint> joints;
    Bounds bounds;

    /// Scenery is cut into slices along z, which follow one another in `indices`; other models have one slice.
    std::vector<Range> solid;
    /// The shadows that scenery's props cast, sliced in the same way.
    std::vector<Range> shadows;
    /// In the order of the model's file, so that later parts lie over earlier ones.
    Range translucent;
    /// The solid triangles that have an outline, once more.
    Range outlined;

    bool scenery = false;
    float outlineWidth = 0;
    /// Half the width and length of the shadow on the ground under the model.
    Vec2 shadowRadii{0};
};

/// The same model with rounder shapes and its fine parts, for portraits and whatever else is shown large.
struct CloseMesh : Mesh {
    static constexpr float kDetail = 2.2f;

    static CloseMesh load(Assets& assets, const std::string& name) { return {Mesh::load(assets, name, kDetail)}; }
};

/// The same model with fewer sides, for a battle on a small screen, which gives each unit half as many pixels.
struct SmallMesh : Mesh {
    static constexpr float kSize = 0.5f;

    static SmallMesh load(Assets& assets, const std::string& name) { return {Mesh::load(assets, name, 1, kSize)}; }
};

}  // namespace platform
