#pragma once

#include <memory>
#include <unordered_map>

#include "platform/device/atlas.h"

namespace platform::device {

struct Glyph {
    /// Without a texture for a letter that leaves no ink.
    AtlasRegion region;
    /// The corners of its picture from the pen, as shares of the text size.
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

/// The letters of the interface font, drawn into the atlas on first use.
///
/// A letter's picture holds no ink but, in its alpha, the distance to the letter's edge: one half on the edge, more
/// inside. Cutting that slope at one half gives a sharp letter at any size, and cutting it lower gives the letter
/// with an outline of any width, so one picture serves every text.
class GlyphCache {
public:
    /// How far outside the edge the distance runs out, as a share of the text size: the limit for outlines.
    static constexpr float kReach = 0.2f;

    /// Throws an Error when the font is not installed.
    explicit GlyphCache(Atlas& atlas);
    ~GlyphCache();

    const Glyph& glyph(char32_t letter);

private:
    class Font;

    Atlas& atlas_;
    std::unique_ptr<Font> font_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace platform::device
