#pragma once

#include <deque>

#include "platform/core/math.h"
#include "platform/device/gl.h"

namespace platform::device {

/// Where a picture lies in the atlas.
struct AtlasRegion {
    /// The texture coordinates of a point of the picture, given as shares of its size from its bottom left.
    Vec2 at(Vec2 share) const { return bottomLeft + (topRight - bottomLeft) * share; }

    const gl::Texture* texture = nullptr;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

/// Packs sprites and letters into a few large textures, so that a screen takes few draw calls. Pictures stand side
/// by side on shelves; one as large as a backdrop gets a texture of its own. Nothing is ever taken out: when the
/// atlas has grown too large, it is replaced by an empty one.
class Atlas {
public:
    AtlasRegion add(const Bitmap& picture);
    /// Makes pages before they are needed: making one takes several frames' time.
    void reserve(std::size_t pages);
    std::size_t bytes() const;

private:
    struct Shelf {
        gl::Texture* page;
        int top;
        int height;
        int usedWidth = 0;
    };

    Shelf& shelfFor(int width, int height);
    void addPage();

    std::deque<gl::Texture> pages_;
    std::size_t pagesInUse_ = 0;
    std::deque<gl::Texture> singles_;
    std::deque<Shelf> shelves_;
};

}  // namespace platform::device
