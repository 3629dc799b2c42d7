#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/device/atlas.h"
#include "platform/ui/sprite.h"

namespace platform::device {

struct SpritePicture {
    /// Without a texture when the sprite could not be drawn.
    AtlasRegion region;
    /// Nothing shows through any of its pixels.
    bool opaque = false;
};

/// Draws sprites into the atlas on first use, with premultiplied alpha and at the size at which they are shown, so
/// that they are sharp in any window.
class SpriteCache {
public:
    explicit SpriteCache(Atlas& atlas) : atlas_(atlas) {}

    /// `scale` is the number of pixels to a unit of the sprite. A broken sprite is logged once.
    const SpritePicture& picture(Assets& assets, const ui::Sprite& sprite, float scale);

private:
    struct Entry {
        std::map<int, SpritePicture> byWidth;
        /// A portrait as it was rendered, from which each size is reduced.
        Bitmap portrait;
        bool broken = false;
    };

    static int widthFor(const Entry& entry, const ui::Sprite& sprite, float scale);
    static Bitmap paint(Entry& entry, Assets& assets, const ui::Sprite& sprite, int width);

    Atlas& atlas_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::device
