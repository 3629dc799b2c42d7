#pragma once

#include <map>
#include <optional>
#include <span>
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

/// Portraits as they were rendered, with premultiplied alpha. Each size that is shown is reduced from them, so they
/// outlast a change of the window's size.
class Portraits {
public:
    /// At least `zoom` times the sprite's own size.
    const Bitmap& picture(Assets& assets, const std::string& path, int zoom);

    /// Renders one more of the content's portraits before anything asks for it. Each takes about a frame, which is
    /// better spent on a title screen than when a screen opens with twenty of them.
    void prepareNext(Assets& assets);

private:
    struct Entry {
        Bitmap picture;
        int zoom = 0;
    };

    /// The paths that `prepareNext` has yet to look at; unset before its first call.
    std::optional<std::vector<std::string>> unprepared_;
    std::unordered_map<std::string, Entry> entries_;
};

/// Draws sprites into the atlas on first use, with premultiplied alpha and at the size at which they are shown, so
/// that they are sharp in any window.
class SpriteCache {
public:
    SpriteCache(Atlas& atlas, Portraits& portraits) : atlas_(atlas), portraits_(portraits) {}

    /// A sprite that a frame is about to show, at the scale at which `picture` will be asked for it.
    struct Wanted {
        const ui::Sprite* sprite;
        float scale;
    };

    /// `scale` is the number of pixels to a unit of the sprite. A broken sprite is logged once.
    const SpritePicture& picture(Assets& assets, const ui::Sprite& sprite, float scale);

    /// Paints the drawings among `wanted` that are new at their size side by side on several threads, so that a
    /// screen that opens with many new sprites waits about as long as for its largest one, not for all of them in
    /// turn. Each drawing is given the sizes that it would be given one by one, so that a drawing asked for at many
    /// sizes at once still keeps few exact ones. Portraits and everything that is already painted are left to
    /// `picture`.
    void prepare(Assets& assets, std::span<const Wanted> wanted);

private:
    struct Entry {
        std::map<int, SpritePicture> byWidth;
        bool broken = false;
    };

    /// `listed` are the widths that the drawing is about to be painted at besides those it has.
    static int widthFor(const Entry& entry, const ui::Sprite& sprite, float scale, std::span<const int> listed = {});
    Bitmap paint(Assets& assets, const ui::Sprite& sprite, int width);

    Atlas& atlas_;
    Portraits& portraits_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform::device
