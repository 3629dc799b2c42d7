/*
 * Keeps a scene node and its walker in step. join takes the node's position onto the mesh, the
 * crowd moves the walker, and moveNode writes the new place and heading back. leftAt_ carries over
 * to the next frame, to tell whether other code has moved the node since.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

constexpr float kLeastTurningSpeed = 0.05f;

}  // namespace

Vec3 NavAgent::destination() const {
    return walker_.destination ? *walker_.destination : node().position();
}

void NavAgent::configure(Fields& fields) {
    fields.read("surface", surface_);
    fields.read("radius", walker_.radius);
    fields.read("height", height_);
    fields.read("speed", walker_.speed);
    fields.read("acceleration", walker_.acceleration);
    fields.read("turnSpeed", turnSpeed_);
    fields.read("stoppingDistance", walker_.stoppingDistance);
    fields.read("priority", walker_.priority);
}

void NavAgent::onEnable() {
    navigation().add(*this);
}

void NavAgent::onDisable() {
    navigation().remove(*this);
    walker_.velocity = Vec2(0);
    leftAt_.reset();
}

bool NavAgent::join(const NavMesh& mesh) {
    const Vec3 position = node().position();
    // An untouched node keeps its place and route. An empty leftAt_ equals no position, so
    // resetting it forces a new search.
    if (leftAt_ == position) return true;
    const auto place = mesh.nearest(position);
    if (!place) return false;
    walker_.place = *place;
    walker_.routeLife = 0;
    walker_.drift = Vec2(0);
    return true;
}

void NavAgent::moveNode(float seconds) {
    if (node().position() != walker_.place.point) node().setPosition(walker_.place.point);
    leftAt_ = node().position();
    // At rest atan2(0, 0) gives 0, which would swing the node round to face +z.
    if (walker_.isStopped || glm::length(walker_.velocity) < kLeastTurningSpeed) return;

    const Vec3 forward = node().forward();
    const float yaw = std::atan2(forward.x, forward.z);
    // The remainder picks the shorter way round: from a yaw of 170 degrees to a heading of -170
    // the turn is 20, not -340.
    const float turn = std::remainder(std::atan2(walker_.velocity.x, walker_.velocity.y) - yaw, glm::two_pi<float>());
    const float most = glm::radians(turnSpeed_) * seconds;
    node().setRotation(glm::angleAxis(yaw + std::clamp(turn, -most, most), kUp));
}

}  // namespace platform
