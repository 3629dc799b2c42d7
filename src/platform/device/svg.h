#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/device/bitmap.h"

namespace platform::device {

/// Draws an SVG document, whose own size is `nativeSize`, so that it exactly fills a picture of the given size.
/// Throws an Error when the document cannot be read.
Bitmap rasteriseSvg(std::string document, Vec2 nativeSize, int width, int height);

}  // namespace platform::device
