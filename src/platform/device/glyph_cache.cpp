/*
 * Turns letters into distance pictures in the atlas, one for each letter, made when the letter is
 * first asked for. A new letter goes to the font, which renders it large and copies its coverage
 * into a buffer with a margin. The signed distances in that buffer are averaged down to a smaller
 * picture, stored in the alpha channel and added to the atlas. The corners are divided by the
 * traced size, so callers need to know nothing of the size used here.
 */
#include "platform/device/glyph_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/device/distance_field.h"
#include "platform/ui/font_metrics.h"

namespace platform::device {
namespace {

/// Letters are traced at this many pixels to the text size, and their distances kept at every other pixel.
constexpr int kTracedSize = 120;
constexpr int kReduction = 2;
const int kMargin = static_cast<int>(std::lround(GlyphCache::kReach * kTracedSize));

/// A letter's coverage with a clear margin around it.
struct Tracing {
    std::vector<std::uint8_t> coverage;
    int width = 0;
    int height = 0;
    /// From the pen, in pixels, y up.
    Vec2 topLeft{0};
};

// The pitch counts bytes, so the row is found in bytes before its pixels are read as 32-bit words.
std::uint8_t alphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
}

SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // The union of an empty rectangle and a pixel is that pixel, so the first inked pixel
            // starts the box. Without any ink the box stays empty, which trace() relies on.
            if (alphaAt(surface, x, y) != 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    return ink;
}

int paddedLength(int ink) {
    // Rounds up to a multiple of kReduction, so that the reduced picture loses no row or column.
    // With a margin of 24, ink of 50 gives 98 and ink of 51 gives 100, the spare pixel lying at
    // the right or bottom.
    return (ink + 2 * kMargin + kReduction - 1) / kReduction * kReduction;
}

Bitmap distancePicture(const Tracing& tracing) {
    const std::vector<float> distances = signedDistances(tracing.coverage, tracing.width, tracing.height);
    Bitmap picture(tracing.width / kReduction, tracing.height / kReduction);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            float sum = 0;
            for (int i = 0; i < kReduction * kReduction; ++i) {
                sum += distances[(y * kReduction + i / kReduction) * tracing.width + x * kReduction + i % kReduction];
            }
            // Maps distances from -kMargin to kMargin onto 0 to 1: a mean of 0 gives 0.5, and 12
            // pixels inside give 0.5 + 12 / 48 = 0.75.
            const float level = 0.5f + sum / (kReduction * kReduction) / (2 * kMargin);
            picture.at(x, y)[3] = static_cast<std::uint8_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255));
        }
    }
    return picture;
}

}  // namespace

class GlyphCache::Font {
public:
    Font() {
        const std::string file = ui::FontMetrics::interfaceFontFile();
        if (TTF_Init() != 0) throw Error("cannot start the font library: {}", TTF_GetError());
        font_ = TTF_OpenFont(file.c_str(), kTracedSize);
        if (!font_) {
            // The destructor does not run when a constructor throws, so the library is shut down
            // here.
            TTF_Quit();
            throw Error("cannot open the font {} (package fonts-quicksand)", file);
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() {
        // The font has to be closed while the library is still running.
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    Tracing trace(char32_t letter) const {
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font_, letter, {255, 255, 255, 255}), SDL_FreeSurface);
        const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
        if (SDL_RectEmpty(&ink)) return {};

        // Rows count downwards but topLeft has y up, hence the opposite signs. Ink found at (3,
        // 10) gives (-21, 14), to which the corner of the rendering is added.
        Tracing tracing{{}, paddedLength(ink.w), paddedLength(ink.h), Vec2(ink.x - kMargin, kMargin - ink.y)};
        tracing.topLeft += cornerOfRendering(letter);
        tracing.coverage.resize(static_cast<std::size_t>(tracing.width) * tracing.height);
        for (int y = 0; y < ink.h; ++y) {
            for (int x = 0; x < ink.w; ++x) {
                tracing.coverage[(y + kMargin) * tracing.width + x + kMargin] = alphaAt(*surface, ink.x + x, ink.y + y);
            }
        }
        return tracing;
    }

private:
    /// A rendering starts at the pen and the font's ascent, unless the letter reaches further left or higher.
    Vec2 cornerOfRendering(char32_t letter) const {
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font_, letter, &left, nullptr, nullptr, &top, nullptr);
        return Vec2(std::min(left, 0), std::max(top, TTF_FontAscent(font_)));
    }

    TTF_Font* font_ = nullptr;
};

GlyphCache::GlyphCache(Atlas& atlas) : atlas_(atlas), font_(std::make_unique<Font>()) {}

GlyphCache::~GlyphCache() = default;

const Glyph& GlyphCache::glyph(char32_t letter) {
    // The empty entry goes in before tracing, so a letter without ink or rendering is looked up
    // once and then remembered as blank. References to map elements survive later insertions, so
    // returned glyphs stay valid as long as the cache.
    const auto [entry, isNew] = glyphs_.try_emplace(letter);
    if (!isNew || letter <= U' ') return entry->second;

    const Tracing tracing = font_->trace(letter);
    if (tracing.coverage.empty()) return entry->second;
    entry->second = {atlas_.add(distancePicture(tracing)),
                     (tracing.topLeft - Vec2(0, tracing.height)) / float{kTracedSize},
                     (tracing.topLeft + Vec2(tracing.width, 0)) / float{kTracedSize}};
    return entry->second;
}

}  // namespace platform::device
