#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform::ui {

class FontMetrics;

struct TextFormat {
    float size = 40;
    /// A text that does not fit shrinks, but not below this size.
    float minSize = 16;
    bool wrap = true;
    /// Where the text sits in its box: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 alignment{0.5f};
    /// The distance between two baselines, as a share of the size.
    float lineSpacing = 1.22f;
};

struct PlacedLetter {
    char32_t letter;
    /// The start of the letter's baseline, from the bottom left of the box.
    Vec2 pen;
};

struct TextLayout {
    /// One entry for every character of the text, blanks and line breaks included.
    std::vector<PlacedLetter> letters;
    /// Where a further letter would start.
    Vec2 end{0};
    /// The size after shrinking.
    float size = 0;
    Vec2 extent{0};
    /// Even at its smallest size the text is larger than its box.
    bool overflows = false;
};

/// Breaks a UTF-8 text into lines at the largest size at which it fits the box. A word is only ever split at the
/// smallest size.
TextLayout layOutText(std::string_view text, const TextFormat& format, Vec2 box, const FontMetrics& font);

}  // namespace platform::ui
