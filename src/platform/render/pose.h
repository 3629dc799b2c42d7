#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace platform {

/// How a model's joints are moved from their rest, by name. It needs no mesh until it is applied, and a joint that
/// the mesh lacks is passed over, so one clip serves troops with and without a tail.
class Pose {
public:
    /// The three numbers of "<joint>.position", "<joint>.rotation" or "<joint>.scale"; empty for any other property.
    std::span<float> numbers(std::string_view property);

    /// Appends one matrix for each joint of the mesh, from its rest pose to the world.
    void apply(const Mesh& mesh, const Mat4& toWorld, std::vector<Mat4>& matrices) const;

private:
    struct Move {
        Vec3 position{0};
        Vec3 rotation{0};
        Vec3 scale{1};
    };

    std::map<std::string, Move, std::less<>> moves_;
};

}  // namespace platform
