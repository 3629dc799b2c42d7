#include "platform/device/distance_field.h"

#include <algorithm>
#include <cmath>

namespace platform::device {
namespace {

constexpr float kFar = 1e12f;

/// Replaces each value f(q) of a row or column by the least f(r) + (q - r)², in linear time, by walking the lower
/// envelope of the parabolas that stand on the values.
class EnvelopePass {
public:
    explicit EnvelopePass(int longest) : values_(longest), sites_(longest), starts_(longest + 1) {}

    void run(float* line, int count, int stride) {
        for (int q = 0; q < count; ++q) values_[q] = line[q * stride];
        int top = 0;
        sites_[0] = 0;
        starts_[0] = -kFar * 2;
        for (int q = 1; q < count; ++q) {
            while (crossing(sites_[top], q) <= starts_[top]) --top;
            starts_[top + 1] = crossing(sites_[top], q);
            sites_[++top] = q;
        }
        for (int q = 0, k = 0; q < count; ++q) {
            while (k < top && starts_[k + 1] < static_cast<float>(q)) ++k;
            line[q * stride] = values_[sites_[k]] + static_cast<float>((q - sites_[k]) * (q - sites_[k]));
        }
    }

private:
    float crossing(int r, int q) const {
        return (values_[q] - values_[r] + static_cast<float>(q * q - r * r)) / static_cast<float>(2 * (q - r));
    }

    std::vector<float> values_;
    std::vector<int> sites_;
    std::vector<float> starts_;
};

void spreadSquaredDistances(std::vector<float>& grid, int width, int height) {
    EnvelopePass pass(std::max(width, height));
    for (int x = 0; x < width; ++x) pass.run(&grid[x], height, width);
    for (int y = 0; y < height; ++y) pass.run(&grid[y * width], width, 1);
}

}  // namespace

std::vector<float> signedDistances(const std::vector<std::uint8_t>& coverage, int width, int height) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // A partly covered pixel tells where within it the edge runs.
        const float depth = coverage[i] / 255.0f - 0.5f;
        toInside[i] = coverage[i] == 0 ? kFar : std::min(depth, 0.0f) * depth;
        toOutside[i] = coverage[i] == 255 ? kFar : std::max(depth, 0.0f) * depth;
    }
    spreadSquaredDistances(toInside, width, height);
    spreadSquaredDistances(toOutside, width, height);
    for (std::size_t i = 0; i < coverage.size(); ++i) toOutside[i] = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    return toOutside;
}

}  // namespace platform::device
