#pragma once

// Chance for the eye only. Nothing here draws on the world's random source, so what is drawn (and whether anything
// is) never changes how a battle goes.

#include <cstdint>

#include "platform/core/math.h"

namespace platform {

constexpr std::uint32_t scramble(std::uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return value ^ (value >> 16);
}

/// A stream of numbers that depends on its seed alone.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(scramble(seed + kStride)) {}

    /// From 0 up to but not including 1.
    float unit() { return static_cast<float>(scramble(state_ += kStride) >> 8) / (1 << 24); }
    float between(float low, float high) { return low + (high - low) * unit(); }

private:
    static constexpr std::uint32_t kStride = 0x9e3779b9U;

    std::uint32_t state_;
};

/// A value from 0 to 1 that changes smoothly from place to place, with a new hill or hollow about every unit.
inline float smoothNoise(const Vec3& place, std::uint32_t seed) {
    const Vec3 cell = glm::floor(place);
    const Vec3 blend = glm::smoothstep(Vec3(0), Vec3(1), place - cell);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        std::uint32_t key = seed;
        float weight = 1;
        for (int axis = 0; axis < 3; ++axis) {
            const int far = (corner >> axis) & 1;
            key = scramble(key + static_cast<std::uint32_t>(static_cast<int>(cell[axis]) + far));
            weight *= far ? blend[axis] : 1 - blend[axis];
        }
        sum += weight * Dice(key).unit();
    }
    return sum;
}

}  // namespace platform
