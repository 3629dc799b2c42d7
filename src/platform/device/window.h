#pragma once

#include "platform/core/math.h"
#include "platform/device/device.h"

struct SDL_Window;

namespace platform::device {

class SceneRenderer;

/// A window with an OpenGL ES 3 context, and the translation of its events.
class Window {
public:
    explicit Window(const Device::Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Directs GL calls to this window's context.
    void makeCurrent();
    glm::ivec2 sizeInPixels() const;
    /// The game is made for upright screens, so in a wider window it stands in the middle, between two margins.
    glm::ivec2 pictureSize() const;
    glm::ivec2 pictureCorner() const { return (sizeInPixels() - pictureSize()) / 2; }
    bool isHidden() const;
    void pump(World& world);
    void present();

    /// A context has one scene renderer, because making one is slow. Whoever draws in it can ask for that one.
    void share(SceneRenderer& renderer);
    static SceneRenderer& currentSceneRenderer();

private:
    void open(const Device::Options& options);
    void close();
    /// From the window's points, counted from the top, to the picture's pixels, counted from the bottom.
    Vec2 toScreen(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform::device
