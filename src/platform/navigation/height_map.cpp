/*
 * Finds the highest floor above a point of the ground plan. The constructor keeps the triangles
 * that face upwards and enters each in every grid cell that its bounding box touches, so
 * `heightAt` has to test those of one cell only.
 */
#include "platform/navigation/height_map.h"

#include <algorithm>

namespace platform {

HeightMap::HeightMap(std::span<const Triangle> triangles) {
    for (const Triangle& triangle : triangles) {
        if (triangle.normal().y <= 0) continue;
        floors_.push_back(triangle);
        for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) bounds_.include(corner);
    }
    // Without floors the grid still needs bounds to be measured from.
    if (floors_.empty()) bounds_.include(Vec3(0));
    columns_ += static_cast<int>((bounds_.max.x - bounds_.min.x) / kCellSize);
    rows_ += static_cast<int>((bounds_.max.z - bounds_.min.z) / kCellSize);
    // The index at which the row after the last would start is the number of cells.
    cells_.resize(cellOf(0, rows_));

    for (unsigned index = 0; index < floors_.size(); ++index) {
        const auto& [a, b, c] = floors_[index];
        const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        for (int row = rowOf(low.z); row <= rowOf(high.z); ++row) {
            for (int column = columnOf(low.x); column <= columnOf(high.x); ++column) {
                cells_[cellOf(column, row)].push_back(index);
            }
        }
    }
}

std::optional<float> HeightMap::heightAt(float x, float z) const {
    std::optional<float> highest;
    for (const unsigned index : cells_[cellOf(columnOf(x), rowOf(z))]) {
        // An empty optional compares below any height, so the first hit replaces it.
        highest = std::max(highest, floors_[index].heightAt(x, z));
    }
    return highest;
}

int HeightMap::columnOf(float x) const {
    // Clamping sends points outside the bounds to a border cell, which keeps the index valid.
    return static_cast<int>((std::clamp(x, bounds_.min.x, bounds_.max.x) - bounds_.min.x) / kCellSize);
}

int HeightMap::rowOf(float z) const {
    return static_cast<int>((std::clamp(z, bounds_.min.z, bounds_.max.z) - bounds_.min.z) / kCellSize);
}

}  // namespace platform
