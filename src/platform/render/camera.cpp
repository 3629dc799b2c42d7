/*
 * Turns a node's place and the window's shape into an orthographic view, and converts between
 * world points and pixels. Both conversions start from `view()`, so they agree with each other. An
 * enabled camera is listed with the world's `Stage` and taken off again when disabled.
 */
#include "platform/render/camera.h"

#include "platform/render/stage.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {

Vec2 Camera::halfSize() const {
    const Vec2 screen = world().screenSize();
    const float aspect = screen.x / screen.y;
    // With `size` 21 and `minWidth` 60, a square window needs a half height of 30, while one twice
    // as wide as high needs only 15 and keeps 21.
    const float halfHeight = std::max(size, minWidth / 2 / aspect);
    return {halfHeight * aspect, halfHeight};
}

View Camera::view() const {
    const Mat4& axes = node().worldMatrix();
    // Normalizing removes the node's scale, which would otherwise distort the offsets measured
    // along these axes.
    const auto axis = [&](int index) { return glm::normalize(Vec3(axes[index])); };
    return {Vec3(axes[3]), axis(0), axis(1), axis(2), halfSize(), nearPlane, farPlane};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const View seen = view();
    const Vec3 offset = point - seen.eye;
    const Vec2 across(glm::dot(offset, seen.right), glm::dot(offset, seen.up));
    return {(across / seen.halfSize + 1.0f) / 2.0f * world().screenSize(), glm::dot(offset, seen.forward)};
}

Ray Camera::screenToRay(Vec2 pixel) const {
    const View seen = view();
    const Vec2 across = (pixel / world().screenSize() * 2.0f - 1.0f) * seen.halfSize;
    return {seen.eye + seen.right * across.x + seen.up * across.y + seen.forward * nearPlane, seen.forward};
}

void Camera::configure(Fields& fields) {
    fields.read("size", size);
    fields.read("minWidth", minWidth);
    fields.read("near", nearPlane);
    fields.read("far", farPlane);
}

std::span<float> Camera::animatable(std::string_view property) {
    // The span points at the member itself, so writing to it changes the camera directly.
    return property == "size" ? std::span(&size, 1) : std::span<float>();
}

void Camera::onEnable() {
    world().service<Stage>().cameras.add(*this);
}

void Camera::onDisable() {
    world().service<Stage>().cameras.remove(*this);
}

}  // namespace platform
