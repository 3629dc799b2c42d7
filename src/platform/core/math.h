#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x runs right, y up and z forward. Angles are degrees.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and opacity, each 0 to 1.
using Color = glm::vec4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// The rotation that rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in 0 to 360.
Vec3 toEuler(Quat rotation);
/// The rotation whose forward is `direction`, upright where it can be. A zero direction gives no rotation.
Quat lookRotation(Vec3 direction);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 directionOf(Vec3 vector);
/// A step of at most `maxDistance` that never overshoots.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance);
bool isFinite(Vec3 vector);

/// Interpolation that stays between its ends.
template <class T>
T lerpClamped(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * glm::max(t, 0.0f);
}

}  // namespace platform
