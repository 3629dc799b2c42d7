#pragma once

#include <cstdint>
#include <vector>

namespace platform::device {

/// For each pixel of a shape's coverage picture, the distance in pixels to the shape's edge: positive inside.
std::vector<float> signedDistances(const std::vector<std::uint8_t>& coverage, int width, int height);

}  // namespace platform::device
