#include "platform/device/svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "platform/core/error.h"

namespace platform::device {
namespace {

/// The image library only scales evenly and rounds up, which leaves a half-clear last row. Giving the root the
/// wanted size instead fills every pixel; of two attributes with one name the library takes the later.
void resizeRoot(std::string& document, Vec2 nativeSize, int width, int height) {
    const std::size_t root = document.find("<svg");
    const std::size_t rootEnd = document.find('>', root);
    if (rootEnd == std::string::npos) throw Error("there is no <svg> element");
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    if (document.find("viewBox", root) > rootEnd) {
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", nativeSize.x, nativeSize.y);
    }
    document.insert(document[rootEnd - 1] == '/' ? rootEnd - 1 : rootEnd, attributes);
}

}  // namespace

Bitmap rasteriseSvg(std::string document, Vec2 nativeSize, int width, int height) {
    resizeRoot(document, nativeSize, width, height);
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) throw Error("{}", IMG_GetError());

    Bitmap picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.width * Bitmap::kChannels);
    return picture;
}

}  // namespace platform::device
