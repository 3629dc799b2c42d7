#pragma once

#include "platform/render/pose.h"
#include "platform/render/renderer.h"

namespace platform {

struct View;

/// Shows `models/<name>.json` at its node, with its shadow. The triangles are built when it is first drawn.
///
/// The joints are not nodes: a clip moves them through "Model.<joint>.position", ".rotation" and ".scale".
class Model : public Renderer {
public:
    /// Whether its shadow falls on the ground far below rather than at its own feet.
    bool inTheAir = false;
    /// Its outline and its shadow take the side's colour, which tells friend from foe in a crowd.
    bool showsSide = false;

    const std::string& name() const { return name_; }
    /// Throws an Error when there is no such model.
    void setModel(std::string name);

    /// Lights the whole model up and makes it flinch for an instant, as when it is hit.
    void flash(const Color& colour = {1, 1, 1, 0.6f});

    void collect(DrawList& list) override;
    void configure(Fields& fields) override;
    std::span<float> animatable(std::string_view property) override;

private:
    void loadMesh(const View& view);

    std::string name_;
    std::shared_ptr<const Mesh> mesh_;
    Pose pose_;
    Color flash_{0};
    float flashedAt_ = 0;
};

}  // namespace platform
