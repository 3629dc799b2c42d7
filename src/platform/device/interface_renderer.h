#pragma once

#include <memory>

namespace platform {
class World;
}

namespace platform::device {

/// Draws a world's interface over whatever the bound framebuffer holds. It needs the Device's context.
class InterfaceRenderer {
public:
    /// What becomes of the sprites when the screen's scale has changed. Drawing them all anew takes several frames'
    /// time, too long to do at every step of a resize.
    enum class Sprites { Sharp, Stretched };

    InterfaceRenderer();
    ~InterfaceRenderer();

    /// Puts a world's interface together, and paints what new sprites and letters it needs.
    void gather(World& world, Sprites sprites = Sprites::Sharp);
    /// Draws what was gathered last. The framebuffer has the world's screen size. Leaves blending, depth test, culling
    /// and scissor test off.
    void draw();
    /// Whether the last `gather` found anything to show.
    bool showsAnything() const;
    /// After a frame that had time to spare: prepares a little of what later screens will show.
    void workAhead(World& world);

private:
    class Painter;

    std::unique_ptr<Painter> painter_;
};

}  // namespace platform::device
