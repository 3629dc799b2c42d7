#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/bitmap.h"

namespace platform {
class World;
}

namespace platform::device {

/// The window: where a world's input comes from and where its picture goes. A frame of the client is `pump`,
/// World::step, `draw`. Nothing depends on every frame being drawn, and one device can serve several worlds in turn.
class Device {
public:
    struct Options {
        std::string title = "Duskwend";
        /// The window is made smaller, in proportion, when the display is not that high.
        int width = 540;
        int height = 960;
        /// Draws with no display, whatever the environment says.
        bool offscreen = false;
    };

    /// Throws an Error that says what is missing when there is no display or no OpenGL ES 3.
    explicit Device(const Options& options);
    Device();
    ~Device();

    /// Hands the world the window's size and what has happened to it: pointer, keys, focus, minimising, closing.
    void pump(World& world);
    /// Draws the 3D scene and the interface over it, and shows them. A minimised window costs nothing.
    void draw(World& world);
    /// Waits until all that was drawn is on the screen. Only measurements need this: the rasteriser works on behind
    /// the caller's back.
    void finish();
    /// False once the edges of this scene have been left hard to keep up the frame rate.
    bool smoothsEdges() const;

    /// The same picture at the world's screen size, kept instead of shown.
    Bitmap snapshot(World& world);
    /// Saves a snapshot as a PNG; throws an Error when that fails.
    void capture(World& world, const std::filesystem::path& path);

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace platform::device
