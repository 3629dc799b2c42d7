#pragma once

// Tells which of a mesh's triangles face the viewer, before any of them is sent to be drawn. A graphics card would
// not care, but a software rasteriser places every corner of every triangle on the game's own thread before it throws
// half of them away. The view has no perspective and a triangle moves with one joint, so the test is one dot product.

#include <array>
#include <span>

#include "platform/render/mesh.h"

namespace platform {

class Facing {
public:
    /// The direction of view in the rest pose's space, for each joint.
    using Gaze = std::array<Vec3, Mesh::kMaxJoints>;

    enum class Side { Front, Back };

    explicit Facing(const Mesh& mesh);

    static Gaze gazeAt(std::span<const Mat4> joints, const Vec3& forward);

    /// Appends the indices of the triangles of `range` that show that side, and of a few that nearly do: the wind and
    /// the swelling of an outline turn them a little.
    void select(const Mesh::Range& range, const Gaze& gaze, Side side, std::vector<std::uint32_t>& indices) const;

private:
    struct Face {
        std::array<std::uint32_t, 3> corners;
        Vec3 normal;
        std::uint8_t joint;
    };

    std::vector<Face> faces_;
};

}  // namespace platform
