/*
 * Holds movements by joint name and turns them into matrices. numbers gives an animation direct
 * access to one channel, and apply combines the channels with a mesh's joints.
 */
#include "platform/render/pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

std::span<float> Pose::numbers(std::string_view property) {
    constexpr std::pair<std::string_view, Vec3 Move::*> kChannels[] = {
        {".position", &Move::position}, {".rotation", &Move::rotation}, {".scale", &Move::scale}};
    for (const auto& [suffix, channel] : kChannels) {
        if (!property.ends_with(suffix)) continue;
        property.remove_suffix(suffix.size());
        // Creates the joint's entry at rest if it is new. Map entries stay where they are, so
        // earlier spans remain valid.
        return {&(moves_[std::string(property)].*channel).x, 3};
    }
    return {};
}

void Pose::apply(const Mesh& mesh, const Mat4& toWorld, std::vector<Mat4>& matrices) const {
    const std::size_t first = matrices.size();
    for (const Mesh::Joint& joint : mesh.joints) {
        // Parents must come before their children in the mesh. The offset skips matrices already
        // in the list.
        Mat4 matrix = joint.parent < 0 ? toWorld : matrices[first + joint.parent];
        if (const auto found = moves_.find(joint.name); found != moves_.end()) {
            const Move& move = found->second;
            // Moving to the pivot and back makes the joint turn and scale about it.
            matrix = glm::translate(matrix, joint.pivot + move.position) * glm::mat4_cast(fromEuler(move.rotation));
            matrix = glm::translate(glm::scale(matrix, move.scale), -joint.pivot);
        }
        matrices.push_back(matrix);
    }
}

}  // namespace platform
