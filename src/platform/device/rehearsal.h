#pragma once

#include "platform/render/draw_list.h"

namespace platform::device {

/// A scene of a few triangles that is drawn in every way that any scene is. A driver finishes a shader only when it is
/// first drawn with, and again for each way of blending, which would otherwise stall a fight at its first hit.
DrawList rehearsalScene();

}  // namespace platform::device
