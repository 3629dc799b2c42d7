#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/solid.h"

namespace platform {

/// The exact height of the topmost surface over any spot. A navigation mesh only knows heights to the nearest
/// voxel, which would leave feet hovering and blur the edge between high and low ground.
class HeightMap {
public:
    explicit HeightMap(std::span<const Triangle> triangles);

    std::optional<float> heightAt(float x, float z) const;

private:
    static constexpr float kCellSize = 2;

    int columnOf(float x) const;
    int rowOf(float z) const;
    std::size_t cellOf(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }

    Bounds bounds_;
    int columns_ = 1;
    int rows_ = 1;
    std::vector<Triangle> floors_;
    std::vector<std::vector<unsigned>> cells_;  ///< For each cell, the floors that may reach over it.
};

}  // namespace platform
