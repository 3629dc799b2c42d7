#include "platform/render/facing.h"

#include <algorithm>

#include "platform/render/curves.h"

namespace platform {
namespace {

/// How far a face may be turned the wrong way and still be kept, as the sine of the angle.
constexpr float kLeeway = 0.12f;

using curves::unitOrZero;

}  // namespace

Facing::Facing(const Mesh& mesh) {
    faces_.reserve(mesh.indices.size() / 3);
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::array corners{mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]};
        const MeshVertex& a = mesh.vertices[corners[0]];
        const Vec3 normal =
            glm::cross(mesh.vertices[corners[1]].place - a.place, mesh.vertices[corners[2]].place - a.place);
        faces_.push_back({corners, unitOrZero(normal), a.joint});
    }
}

Facing::Gaze Facing::gazeAt(std::span<const Mat4> joints, const Vec3& forward) {
    Gaze gaze{};
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // The inverse of the joint's move but for its size, which needs no division: clips shrink joints to nothing.
        const Vec3 x = joints[i][0], y = joints[i][1], z = joints[i][2];
        const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
        gaze[i] = unitOrZero(forward * cofactors) * (glm::dot(x, cofactors[0]) < 0 ? -1.0f : 1.0f);
    }
    return gaze;
}

void Facing::select(const Mesh::Range& range, const Gaze& gaze, Side side, std::vector<std::uint32_t>& indices) const {
    const float sign = side == Side::Front ? 1 : -1;
    std::size_t end = indices.size();
    indices.resize(end + range.count);
    for (const Face& face : std::span(faces_).subspan(range.first / 3, range.count / 3)) {
        // Written first and kept or not afterwards: a branch here would be guessed wrong half of the time.
        std::ranges::copy(face.corners, &indices[end]);
        end += face.corners.size() * (glm::dot(face.normal, gaze[face.joint]) * sign < kLeeway);
    }
    indices.resize(end);
}

}  // namespace platform
