/*
 * Composes, shrinks and saves pictures held as rows of RGBA bytes. Because the alpha is straight,
 * draw and halved weight each colour by its alpha and divide by the total again, which keeps the
 * colour stored in transparent pixels out of the result. The sheet is built with draw, and savePng
 * hands the pixels to SDL without copying them.
 */
#include "platform/device/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/error.h"

namespace platform::device {

// The vector fills itself with zeros, which is what makes the picture transparent. The cast comes
// first so that the product is not computed in int.
Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

Bitmap Bitmap::sheet(const std::vector<Bitmap>& pictures, int columns) {
    constexpr int kGap = 12;
    constexpr std::uint8_t kGround[kChannels] = {0x45, 0x2d, 0x73, 0xff};
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Bitmap& picture : pictures) {
        cellWidth = std::max(cellWidth, picture.width + kGap);
        cellHeight = std::max(cellHeight, picture.height + kGap);
    }
    const int count = static_cast<int>(pictures.size());
    // Rows are rounded up: 7 pictures in 3 columns take (7 + 2) / 3 = 3. Each cell includes one
    // gap, so the extra one closes the far edges. `columns` must be at least 1; without pictures a
    // 12 by 12 patch of ground is left.
    Bitmap sheet(columns * cellWidth + kGap, (count + columns - 1) / columns * cellHeight + kGap);
    for (std::size_t i = 0; i < sheet.pixels.size(); ++i) sheet.pixels[i] = kGround[i % kChannels];
    for (int i = 0; i < count; ++i)
        sheet.draw(pictures[i], kGap + i % columns * cellWidth, kGap + i / columns * cellHeight);
    return sheet;
}

void Bitmap::draw(const Bitmap& source, int left, int top) {
    // The loop bounds clip the source to this picture, so `left` and `top` may be negative or
    // reach past the far edge.
    for (int y = std::max(top, 0); y < std::min(top + source.height, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + source.width, width); ++x) {
            const std::uint8_t* over = source.at(x - left, y - top);
            std::uint8_t* under = at(x, y);
            // The share of the lower pixel that still shows: under an alpha of 128, an opaque
            // pixel keeps 255 * 127 / 255 = 127, and the two add up to 255.
            const int showing = under[3] * (255 - over[3]) / 255;
            const int alpha = over[3] + showing;
            // Two transparent pixels have no colour to mix, and the division below would be by
            // zero.
            if (alpha == 0) continue;
            for (int c = 0; c < 3; ++c) {
                under[c] = static_cast<std::uint8_t>((over[c] * over[3] + under[c] * showing) / alpha);
            }
            under[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sum[kChannels] = {};
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are the pixels (0, 0), (1, 0), (0, 1) and (1, 1) of a block. An
                // odd last column or row falls in no block and is dropped.
                const std::uint8_t* pixel = at(x * 2 + corner % 2, y * 2 + corner / 2);
                for (int c = 0; c < 3; ++c) sum[c] += pixel[c] * pixel[3];
                sum[3] += pixel[3];
            }
            if (sum[3] == 0) continue;
            std::uint8_t* pixel = half.at(x, y);
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] / sum[3]);
            pixel[3] = static_cast<std::uint8_t>(sum[3] / 4);
        }
    }
    return half;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    std::error_code reportedBySaving;
    // This overload does not throw; a folder that could not be made shows up as a failed save
    // below.
    std::filesystem::create_directories(path.parent_path(), reportedBySaving);
    // The surface borrows the pixels, so it must not outlive them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              kChannels * 8, width * kChannels, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw Error("cannot save {}: {}", path.string(), SDL_GetError());
}

}  // namespace platform::device
