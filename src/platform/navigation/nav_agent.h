#pragma once

#include <string>

#include "platform/navigation/crowd.h"
#include "platform/scene/component.h"

namespace platform {

/// Walks its node over a navigation surface, round the other agents there, and turns it the way it goes.
///
/// While it is enabled the node is kept on the surface: put it somewhere else and the agent carries on from the nearest
/// place on the mesh. So a node that moves itself, with an agent of priority 0, is something the others walk round.
class NavAgent : public Component {
public:
    /// The point last asked for, reachable or not; the node's own position until there is one.
    Vec3 destination() const;
    /// Cheap enough for every frame. An unreachable point is approached as far as the mesh allows.
    void setDestination(const Vec3& point) { walker_.destination = point; }

    /// Eases the agent over by `offset` as it goes on, without a jump. Replaces what is left of an earlier one.
    void drift(const Vec3& offset) { walker_.drift = {offset.x, offset.z}; }

    /// A stopped agent brakes at its acceleration and keeps its destination.
    bool isStopped() const { return walker_.isStopped; }
    void setStopped(bool isStopped) { walker_.isStopped = isStopped; }

    float speed() const { return walker_.speed; }
    void setSpeed(float speed) { walker_.speed = speed; }
    float acceleration() const { return walker_.acceleration; }
    void setAcceleration(float acceleration) { walker_.acceleration = acceleration; }
    /// The lower number holds its ground in a crush; a lead of ten or more is never pushed.
    int priority() const { return walker_.priority; }
    void setPriority(int priority) { walker_.priority = priority; }

    float radius() const { return walker_.radius; }
    float height() const { return height_; }
    Vec3 velocity() const { return {walker_.velocity.x, 0, walker_.velocity.y}; }
    const std::string& surface() const { return surface_; }

    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;

    /// Follows the node if something else has moved it. False while it is nowhere near the mesh.
    bool join(const NavMesh& mesh);
    void moveNode(float seconds);

    std::string surface_ = "ground";
    float height_ = 2;
    float turnSpeed_ = 540;  ///< Degrees a second.
    Walker walker_;
    std::optional<Vec3> leftAt_;  ///< Where the agent last put its node.
};

}  // namespace platform
