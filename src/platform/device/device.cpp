#include "platform/device/device.h"

#include <chrono>
#include <optional>

#include "platform/device/interface_renderer.h"
#include "platform/device/scene_renderer.h"
#include "platform/device/window.h"
#include "platform/render/stage.h"
#include "platform/scene/world.h"

namespace platform::device {
namespace {

constexpr int kSamples = 4;
constexpr Vec3 kMarginColour{0.11f, 0.07f, 0.16f};

/// Smooth edges cost a graphics card nothing and a software rasteriser half its speed. There they are given up for
/// the rest of a scene once its frames have been too slow for a while.
class Smoothing {
public:
    Smoothing() {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        inSoftware_ = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    }

    bool isAffordable(const std::string& scene) {
        if (scene != scene_) slowFrames_ = 0;
        scene_ = scene;
        return slowFrames_ < kPatience;
    }

    /// After a smoothed frame that was begun at `start`.
    void judge(std::chrono::steady_clock::time_point start) {
        if (!inSoftware_) return;
        glFinish();
        slowFrames_ =
            std::chrono::steady_clock::now() - start > kBudget ? slowFrames_ + 1 : std::max(slowFrames_ - 1, 0);
    }

private:
    static constexpr std::chrono::milliseconds kBudget{13};
    static constexpr int kPatience = 10;

    bool inSoftware_ = false;
    int slowFrames_ = 0;
    std::string scene_;
};

const gl::RenderTarget& sized(std::optional<gl::RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || glm::ivec2(target->width(), target->height()) != size) target.emplace(size.x, size.y, samples);
    return *target;
}

void paintMargins(const Window& window) {
    const glm::ivec2 whole = window.sizeInPixels();
    const int left = window.pictureCorner().x;
    const int right = left + window.pictureSize().x;
    if (right == whole.x) return;
    glEnable(GL_SCISSOR_TEST);
    glClearColor(kMarginColour.r, kMarginColour.g, kMarginColour.b, 1);
    for (const auto& [from, to] : {std::pair(0, left), std::pair(right, whole.x)}) {
        glScissor(from, 0, to - from, whole.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Device::Parts {
    explicit Parts(const Options& options) : window(options) { window.share(scene); }
    ~Parts() { window.makeCurrent(); }

    /// Leaves the smoothed picture bound. A window's own format may not be one that samples can be resolved into.
    const gl::RenderTarget& drawSmoothly(const DrawList& list, glm::ivec2 size) {
        sized(sampled, size, kSamples).bind();
        scene.draw(list);
        sampled->copyTo(sized(resolved, size, 1).framebuffer());
        return *resolved;
    }

    Window window;
    SceneRenderer scene;
    InterfaceRenderer interface;
    Smoothing smoothing;
    std::optional<gl::RenderTarget> sampled;
    std::optional<gl::RenderTarget> resolved;
};

Device::Device(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

Device::Device() : Device(Options{}) {}

Device::~Device() = default;

void Device::pump(World& world) {
    parts_->window.pump(world);
}

void Device::draw(World& world) {
    const auto start = std::chrono::steady_clock::now();
    world.makeCurrent();
    parts_->window.makeCurrent();
    const glm::ivec2 size = parts_->window.pictureSize();
    const glm::ivec2 corner = parts_->window.pictureCorner();
    const DrawList list = world.service<Stage>().collect();
    const bool smoothed = !list.models.empty() && parts_->smoothing.isAffordable(world.sceneName());
    if (smoothed) {
        parts_->drawSmoothly(list, size).copyTo(0, corner);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(corner.x, corner.y, size.x, size.y);
        parts_->scene.draw(list);
    }
    parts_->interface.draw(world);
    paintMargins(parts_->window);
    if (smoothed) parts_->smoothing.judge(start);
    parts_->window.present();
    if (list.models.empty()) parts_->interface.workAhead(world);
}

void Device::finish() {
    parts_->window.makeCurrent();
    glFinish();
}

Bitmap Device::snapshot(World& world) {
    world.makeCurrent();
    parts_->window.makeCurrent();
    const gl::RenderTarget& target = parts_->drawSmoothly(world.service<Stage>().collect(), world.screenSize());
    parts_->interface.draw(world);
    Bitmap picture = target.read();
    // Blending leaves any alpha behind, which a window ignores.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::kChannels) picture.pixels[alpha] = 255;
    return picture;
}

void Device::capture(World& world, const std::filesystem::path& path) {
    snapshot(world).savePng(path);
}

}  // namespace platform::device
