#pragma once

// Smooth edges for the 3D scene. A graphics card takes four samples a pixel at no cost. On a software rasteriser that
// nearly triples the work, so there the finished picture is blurred along its edges instead, and even that is given up
// for the rest of a scene whose frames stay too slow.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "platform/device/gl.h"

namespace platform::device {

class Smoothing {
public:
    using Scene = std::function<void()>;

    Smoothing();

    /// Draws into a part of the window as smoothly as this machine can afford, and directs further drawing there.
    /// `meanwhile` is work for the processor alone, done while a software rasteriser fills the scene's pixels: they
    /// are waited for before they can be shown.
    void drawLive(glm::ivec2 corner, glm::ivec2 size, const Scene& scene, const Scene& meanwhile = {});
    /// After the whole of a frame that used `drawLive` and was begun at `start`.
    void judge(std::chrono::steady_clock::time_point start);
    bool hasGivenUp() const;
    /// Forgets the slow frames so far.
    void startOver() { slowFrames_ = 0; }

    /// Draws with samples whatever they cost, into a picture that is left bound.
    const gl::RenderTarget& drawSampled(glm::ivec2 size, const Scene& scene);

private:
    void filterIntoWindow(glm::ivec2 corner, glm::ivec2 size);

    bool inSoftware_;
    int slowFrames_ = 0;
    gl::Program filter_;
    gl::Buffer wholeScreen_;
    std::optional<gl::RenderTarget> sampled_;
    std::optional<gl::RenderTarget> plain_;
};

}  // namespace platform::device
