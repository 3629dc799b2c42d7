#pragma once

#include <memory>

namespace platform {
class World;
}

namespace platform::device {

/// Draws a world's interface over whatever the bound framebuffer holds. It needs the Device's context.
class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();

    /// The framebuffer has the world's screen size. Leaves blending, depth test, culling and scissor test off.
    void draw(World& world);
    /// After a frame that had time to spare: prepares a little of what later screens will show.
    void workAhead(World& world);

private:
    class Painter;

    std::unique_ptr<Painter> painter_;
};

}  // namespace platform::device
