/*
 * Turns a world into a frame in the window or into a Bitmap. For a frame, draw collects the
 * stage's list, draws the scene and the interface over it, paints the margins and presents;
 * snapshot sends the same scene and interface through a sampled target and reads that back. Both
 * first make the world and then the window current. Parts keeps what lasts between frames: the
 * renderers, the last scene's name, and the size by which a resize is noticed.
 */
#include "platform/device/device.h"

#include <malloc.h>

#include <chrono>

#include "platform/device/interface_renderer.h"
#include "platform/device/rehearsal.h"
#include "platform/device/scene_renderer.h"
#include "platform/device/smoothing.h"
#include "platform/device/window.h"
#include "platform/render/stage.h"
#include "platform/scene/world.h"

namespace platform::device {
namespace {

using Steady = std::chrono::steady_clock;

constexpr Vec3 kMarginColour{0.11f, 0.07f, 0.16f};

/// A window whose size changed less long ago than this is taken to be still in the player's hand.
constexpr std::chrono::milliseconds kResizePause{200};

void paintMargins(const Window& window) {
    const glm::ivec2 whole = window.sizeInPixels();
    const int left = window.pictureCorner().x;
    const int right = left + window.pictureSize().x;
    // A picture that reaches the window's right edge is taken to have no margin on the left
    // either.
    if (right == whole.x) return;
    glEnable(GL_SCISSOR_TEST);
    glClearColor(kMarginColour.r, kMarginColour.g, kMarginColour.b, 1);
    // Clearing ignores the viewport but obeys the scissor box, so the strips can be filled without
    // touching the picture. If it spans 200 to 800 in a window 1000 wide, they are 0 to 200 and
    // 800 to 1000.
    for (const auto& [from, to] : {std::pair(0, left), std::pair(right, whole.x)}) {
        glScissor(from, 0, to - from, whole.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Left on, the test would confine later clears and drawing to the right strip.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct Device::Parts {
    explicit Parts(const Options& options) : window(options) { window.share(scene); }
    // This body runs before the members are destroyed, so the renderers' GL objects are deleted
    // with this window's context current.
    ~Parts() { window.makeCurrent(); }

    /// Whether the window is being resized.
    bool noteSize(glm::ivec2 size) {
        // The size starts at zero, so the first one seen does not count as a resize.
        const bool isFirst = lastSize == glm::ivec2(0);
        // Each change moves the deadline to 200 ms from now, so a long drag stays one resize until
        // the size has held still that long.
        if (std::exchange(lastSize, size) != size && !isFirst) resizingUntil = Steady::now() + kResizePause;
        return Steady::now() < resizingUntil;
    }

    /// What this draws is never seen: the next frame begins by clearing it.
    void workAhead(World& world) {
        // The exchange yields the old value: the first call rehearses the scene, and each later
        // one goes to the interface.
        if (std::exchange(hasRehearsed, true)) return interface.workAhead(world);
        smoothing.drawLive({}, lastSize, [&] { scene.draw(rehearsalScene()); });
    }

    // Declared first, so that it is built before the renderers and destroyed after them; their GL
    // objects need its context.
    Window window;
    SceneRenderer scene;
    InterfaceRenderer interface;
    Smoothing smoothing;
    std::string lastScene;
    glm::ivec2 lastSize{0};
    Steady::time_point resizingUntil;
    bool hasRehearsed = false;
};

Device::Device(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

Device::Device() : Device(Options{}) {}

// Defaulted here because the unique_ptr can only delete Parts where that type is complete.
Device::~Device() = default;

void Device::pump(World& world) {
    parts_->window.pump(world);
}

void Device::draw(World& world) {
    // Returning before the scene and size are noted means that a change made while hidden is
    // noticed on the next visible frame.
    if (parts_->window.isHidden()) return;
    const auto start = Steady::now();
    world.makeCurrent();
    parts_->window.makeCurrent();
    const glm::ivec2 size = parts_->window.pictureSize();
    const glm::ivec2 corner = parts_->window.pictureCorner();
    const bool isResizing = parts_->noteSize(size);
    const bool isNewScene = std::exchange(parts_->lastScene, world.sceneName()) != world.sceneName();
    if (isNewScene || isResizing) parts_->smoothing.startOver();

    const DrawList list = world.service<Stage>().collect();
    const bool hasModels = !list.models.empty();
    // Both branches below use this: drawLive receives it as a callback, and the plain path calls
    // it after the scene.
    const auto gatherInterface = [&] {
        parts_->interface.gather(
            world, isResizing ? InterfaceRenderer::Sprites::Stretched : InterfaceRenderer::Sprites::Sharp);
    };
    if (hasModels) {
        parts_->smoothing.drawLive(
            corner, size, [&] { parts_->scene.draw(list); }, gatherInterface);
    } else {
        gl::bindWindow(corner, size);
        parts_->scene.draw(list);
        gatherInterface();
    }
    parts_->interface.draw();
    paintMargins(parts_->window);
    // Judged before presenting, so that the time present takes cannot count against this frame.
    if (hasModels) parts_->smoothing.judge(start);
    parts_->window.present();
    // The last scene's meshes and pictures leave holes in the heap, which would otherwise stay resident and add up.
    if (isNewScene) malloc_trim(0);
    // Not before there is something to look at meanwhile.
    if (!hasModels && parts_->interface.showsAnything()) parts_->workAhead(world);
}

void Device::finish() {
    parts_->window.makeCurrent();
    glFinish();
}

bool Device::smoothsEdges() const {
    return !parts_->smoothing.hasGivenUp();
}

// Works while the window is hidden, and leaves the last scene and size alone, so the next live
// frame still notices a change of either.
Bitmap Device::snapshot(World& world) {
    world.makeCurrent();
    parts_->window.makeCurrent();
    const DrawList list = world.service<Stage>().collect();
    const gl::RenderTarget& target =
        parts_->smoothing.drawSampled(world.screenSize(), [&] { parts_->scene.draw(list); });
    parts_->interface.gather(world);
    parts_->interface.draw();
    // The target is a reference to the picture being built, so it is read only once the interface
    // has been drawn.
    Bitmap picture = target.read();
    // Blending leaves any alpha behind, which a window ignores.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::kChannels) picture.pixels[alpha] = 255;
    return picture;
}

void Device::capture(World& world, const std::filesystem::path& path) {
    snapshot(world).savePng(path);
}

}  // namespace platform::device
