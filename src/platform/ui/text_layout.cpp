/*
 * Breaks a text into lines, shrinks it step by step until the lines fit the box or the smallest
 * size is reached, and then gives each character its pen position. Line widths are in text sizes,
 * so for each try the box's width is divided by the size. Lines follow one another without gaps,
 * so the placed letters match the decoded characters one to one.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/ui/font_metrics.h"
#include "platform/ui/utf8.h"

namespace platform::ui {
namespace {

constexpr float kShrinkStep = 0.96f;
/// Rounding must not make a text too large for a box that was measured from it.
constexpr float kTolerance = 0.5f;

/// A run of characters, with the blanks and the line break that end it. Its width, in text sizes, leaves those out.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

bool isBlank(char32_t letter) {
    return letter == U' ' || letter == U'\t' || letter == U'\r';
}

float advanceOf(char32_t letter, const FontMetrics& font) {
    return letter < U' ' ? 0 : font.advance(letter);
}

// Takes one line from begin. With letters and blanks 1 wide and a maxWidth of 5, "abc def" passes
// the limit at "e" and goes back to the blank: the line ends at 4 with a width of 3.
Line takeLine(const std::u32string& text, std::size_t begin, float maxWidth, bool splitWords, const FontMetrics& font) {
    Line line{begin, begin, 0};
    Line upToLastBlank = line;
    float pen = 0;
    while (line.end < text.size()) {
        const char32_t letter = text[line.end];
        if (letter == U'\n') return {begin, line.end + 1, line.width};
        pen += advanceOf(letter, font);
        // A line takes at least one visible letter, even one wider than the limit; otherwise
        // splitting could return an empty line and breakLines would never end.
        if (!isBlank(letter) && pen > maxWidth && line.width > 0) {
            // Leading blanks alone have no width and so are no place to break. Without splitWords,
            // a word too long for the line runs on past the limit.
            if (upToLastBlank.width > 0) return upToLastBlank;
            if (splitWords) return line;
        }
        ++line.end;
        if (isBlank(letter)) {
            upToLastBlank = line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

std::vector<Line> breakLines(const std::u32string& text, float maxWidth, bool splitWords, const FontMetrics& font) {
    // Even an empty text yields one line, which extentOf needs, since the maximum of an empty
    // range is undefined.
    std::vector<Line> lines{takeLine(text, 0, maxWidth, splitWords, font)};
    while (lines.back().end < text.size())
        lines.push_back(takeLine(text, lines.back().end, maxWidth, splitWords, font));
    return lines;
}

Vec2 extentOf(const std::vector<Line>& lines, float size, float lineSpacing) {
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // The first line is one size high and each further one adds the spacing: three lines at 1.22
    // make 3.44 sizes.
    return size * Vec2{width, 1 + lineSpacing * static_cast<float>(lines.size() - 1)};
}

}  // namespace

TextLayout layOutText(std::string_view text, const TextFormat& format, Vec2 box, const FontMetrics& font) {
    std::u32string letters = decodeUtf8(text);
    std::ranges::replace_if(
        letters, [&](char32_t letter) { return letter >= U' ' && !font.has(letter); }, U'?');

    // A minSize above the size gives way to it: 16 with a size of 10 allows a single try at 10.
    const float smallest = std::max(std::min(format.minSize, format.size), 1.0f);
    TextLayout layout;
    std::vector<Line> lines;
    for (layout.size = std::max(format.size, smallest);; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        const bool lastTry = layout.size <= smallest;
        const float maxWidth = format.wrap ? (box.x + kTolerance) / layout.size : std::numeric_limits<float>::max();
        lines = breakLines(letters, maxWidth, lastTry, font);
        layout.extent = extentOf(lines, layout.size, format.lineSpacing);
        layout.overflows = layout.extent.x > box.x + kTolerance || layout.extent.y > box.y + kTolerance;
        if (!layout.overflows || lastTry) break;
    }

    // Capitals are centred in their line, which is what the eye takes for centred.
    const float top = layout.extent.y + (box.y - layout.extent.y) * format.alignment.y;
    // Half a size below the top is the line's middle; half a capital's height further down is the
    // baseline.
    float baseline = top - layout.size * (1 + FontMetrics::kCapHeight) / 2;
    layout.letters.reserve(letters.size());
    for (const Line& line : lines) {
        // The end doubles as the pen, so after the last line it stands where a further letter
        // would go.
        layout.end = {(box.x - line.width * layout.size) * format.alignment.x, baseline};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            layout.letters.push_back({letters[i], layout.end});
            layout.end.x += advanceOf(letters[i], font) * layout.size;
        }
        baseline -= layout.size * format.lineSpacing;
    }
    // An empty text still measures one line high, which must not count as overflow in a low box.
    layout.overflows = layout.overflows && !letters.empty();
    return layout;
}

}  // namespace platform::ui
