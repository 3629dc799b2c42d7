#pragma once

#include "platform/device/bitmap.h"

namespace platform {
class Json;
}

namespace platform::device {

/// Draws the picture that a sprite's JSON source describes (see docs/models.md): posed models before a backdrop.
/// It needs the Device's context. The bound framebuffer, the viewport and the scissor test are left as they were;
/// the program in use, the blending and the vertex array are not, so call it before a batch is set up.
/// It has the size that its source gives, times `zoom`.
Bitmap renderPortrait(const Json& description, int zoom = 1);

}  // namespace platform::device
