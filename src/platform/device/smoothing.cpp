#include "platform/device/smoothing.h"

#include <algorithm>
#include <array>

namespace platform::device {
namespace {

constexpr int kSamples = 4;
constexpr std::chrono::milliseconds kSlowFrame{15};
constexpr int kPatience = 30;

constexpr std::string_view kFilterVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 point;

void main() {
    point = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// The brightness at a pixel's corners tells which way an edge runs there. The nearer that is to level or upright,
/// the longer are its stair steps, and the farther along it the two colours are taken. The scene has no textures, so
/// there is nothing between its edges that this could smear.
constexpr std::string_view kFilterFragment = R"(
uniform sampler2D picture;
uniform vec2 pixelSize;
in vec2 point;
out vec4 pixel;

vec3 colourAt(vec2 offset) { return textureLod(picture, point + offset * pixelSize, 0.0).rgb; }
float brightnessAt(float x, float y) { return dot(colourAt(vec2(x, y)).rg, vec2(0.35, 0.65)); }

void main() {
    float rising = brightnessAt(0.5, 0.5) - brightnessAt(-0.5, -0.5);
    float falling = brightnessAt(0.5, -0.5) - brightnessAt(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);
    along *= 0.27 / (min(abs(along.x), abs(along.y)) + 0.04);
    along /= max(max(abs(along.x), abs(along.y)) / 1.3, 1.0);
    pixel = vec4((colourAt(along) + colourAt(-along)) * 0.5, 1.0);
}
)";

bool drawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

const gl::RenderTarget& sized(std::optional<gl::RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || glm::ivec2(target->width(), target->height()) != size) target.emplace(size.x, size.y, samples);
    return *target;
}

}  // namespace

Smoothing::Smoothing()
    : inSoftware_(drawsInSoftware()),
      filter_(kFilterVertex, kFilterFragment),
      wholeScreen_(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    wholeScreen_.setVertices(std::array<Vec2, 3>{{{0, 0}, {2, 0}, {0, 2}}}, GL_STATIC_DRAW);
}

bool Smoothing::hasGivenUp() const {
    return slowFrames_ >= kPatience;
}

void Smoothing::drawLive(glm::ivec2 corner, glm::ivec2 size, const Scene& scene, const Scene& meanwhile) {
    if (!inSoftware_) {
        drawSampled(size, scene);
        if (meanwhile) meanwhile();
        return plain_->copyTo(0, corner);
    }
    // Also without the filter: in the window's own format every shader would have to be compiled once more.
    sized(plain_, size, 1).bind();
    scene();
    glFlush();
    if (meanwhile) meanwhile();
    hasGivenUp() ? plain_->copyTo(0, corner) : filterIntoWindow(corner, size);
}

void Smoothing::judge(std::chrono::steady_clock::time_point start) {
    if (!inSoftware_ || hasGivenUp()) return;
    glFinish();
    const bool wasSlow = std::chrono::steady_clock::now() - start > kSlowFrame;
    slowFrames_ = std::max(slowFrames_ + (wasSlow ? 1 : -1), 0);
}

/// A window's own format may not be one that samples can be resolved into.
const gl::RenderTarget& Smoothing::drawSampled(glm::ivec2 size, const Scene& scene) {
    sized(sampled_, size, kSamples).bind();
    scene();
    sampled_->copyTo(sized(plain_, size, 1).framebuffer());
    return *plain_;
}

void Smoothing::filterIntoWindow(glm::ivec2 corner, glm::ivec2 size) {
    gl::bindWindow(corner, size);
    glDisable(GL_BLEND);
    plain_->picture().bind();
    filter_.use();
    filter_.set("pixelSize", 1.0f / Vec2(size));
    wholeScreen_.draw(0, 3);
}

}  // namespace platform::device
