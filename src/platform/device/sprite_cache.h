#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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

    /// Renders one more of the content's portraits before anything asks for it. Each takes about a frame, which is
    /// better spent on a title screen than when a screen opens with twenty of them.
    void prepareNextPortrait(Assets& assets);

private:
    struct Entry {
        std::map<int, SpritePicture> byWidth;
        /// A portrait as it was rendered, from which each size is reduced.
        Bitmap portrait;
        bool broken = false;
    };

    static int widthFor(const Entry& entry, const ui::Sprite& sprite, float scale);
    static Bitmap paint(Entry& entry, Assets& assets, const ui::Sprite& sprite, int width);
    static void render(Entry& entry, Assets& assets, const std::string& path, int zoom);

    Atlas& atlas_;
    /// The paths that `prepareNextPortrait` has yet to look at; unset before its first call.
    std::optional<std::vector<std::string>> unprepared_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::device
