/*
 * Converts between Euler angles, quaternions and directions, and offers small vector helpers. Both
 * ways of building a rotation apply pitch before yaw, and toEuler takes the angles back out of the
 * rotated axes.
 */
#include "platform/core/math.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kTiny = 1e-5f;

float wrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Brings -90 to 270, but treats a rounding error such as -0.0005 as 0 instead of letting it
    // become 359.9995.
    return degrees < -1e-3f ? degrees + 360 : glm::max(degrees, 0.0f);
}

}  // namespace

Quat fromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // The horizontal length of forward is never negative, so pitch stays within 90 degrees of
    // level. Angles beyond that come back as an equal rotation: (120, 0, 0) returns as (60, 180,
    // 180).
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = wrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-4f) return {pitch, wrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, wrapDegrees(std::atan2(forward.x, forward.z)), wrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 direction) {
    // The quaternion's w comes first, so this is the identity.
    if (glm::length(direction) < kTiny) return {1, 0, 0, 0};
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), kUp) * glm::angleAxis(pitch, kRight);
}

Vec3 directionOf(Vec3 vector) {
    const float length = glm::length(vector);
    return length < kTiny ? Vec3(0) : vector / length;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // Going from 0 to 10 with a step of 4 scales the difference by 0.4 and gives 4. The test for
    // zero prevents a division by zero when `maxDistance` is negative.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

bool isFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace platform
