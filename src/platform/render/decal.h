#pragma once

#include "platform/render/palette.h"
#include "platform/render/renderer.h"

namespace platform {

/// A see-through mark on the ground around its node, such as a spell's area or a drop zone. It lies over all scenery,
/// however uneven, and under the troops.
class Decal : public Renderer {
public:
    enum class Shape { Disc, Box };

    Shape shape = Shape::Disc;
    /// Half the width and length.
    Vec2 radius{1};
    Paint paint;
    /// The opacity in the middle, and just inside the edge.
    Vec2 fill{0.1f, 0.35f};
    /// The line around it, which has the fill's paint unless given another.
    float edge = 0.12f;
    std::optional<Paint> edgePaint;
    /// Above 0, the edge of a disc is so many dashes, which travel round by `spin` degrees a second.
    int dashes = 0;
    float spin = 0;
    /// Above 0, the outside is shaded too, fading out at this distance from the edge.
    float outside = 0;
    Paint outsidePaint;

    void collect(DrawList& list) override;
    void configure(Fields& fields) override;

private:
    void addDashes(DrawList& list, const Color& colour) const;
};

}  // namespace platform
