#pragma once

#include <array>
#include <vector>

#include "platform/device/gl.h"
#include "platform/ui/box.h"

namespace platform::device {

/// How a quad's pixels come about.
struct Paint {
    /// Without one the quad is a flat colour.
    const gl::Texture* texture = nullptr;
    /// With straight alpha.
    Color color{1};
    bool grey = false;
    /// Above 0, the texture's alpha is a distance, which is cut at `edge` this steeply.
    float steepness = 0;
    float edge = 0;
    /// The texture hides what is behind it.
    bool opaque = false;
};

/// Collects the quads of a frame, back to front, and draws them in as few calls as their textures and masks allow.
///
/// On a software rasteriser it is pixels that cost. So quads outside their mask are dropped, as is everything behind
/// one that hides the whole screen, and large quads are drawn with no more shading and blending than they need.
class QuadBatch {
public:
    using Corners = std::array<Vec2, 4>;

    QuadBatch();

    void begin(Vec2 screenSize);
    /// Corners are in pixels, in order round the quad.
    void add(const Corners& corners, const Corners& texturePoints, const Paint& paint, const ui::Box& clip);
    void draw();
    bool isEmpty() const { return runs_.empty(); }

private:
    enum class Shading { Any, Flat, Textured };

    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        Vec4 color;
        /// The slope and offset of a cut, whether there is one, and the greyness.
        Vec4 effects;
    };
    struct State {
        Shading shading = Shading::Any;
        const gl::Texture* texture = nullptr;
        bool blends = true;
        ui::Box clip;

        bool operator==(const State&) const = default;
    };
    struct Run {
        State state;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    State stateFor(const ui::Box& bounds, const Paint& paint, const ui::Box& clip) const;
    void apply(const State& state) const;

    std::array<gl::Program, 3> programs_;
    gl::Buffer buffer_;
    ui::Box screen_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace platform::device
