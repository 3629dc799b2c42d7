#pragma once

#include <string_view>

#include "platform/ui/box.h"

namespace platform {
class Fields;
}

/// The shorthands that the elements' fields share. Each reads like Fields::read.
namespace platform::ui {

/// A part of a rectangle, in shares of its size: a place ("top-left"), a stretch ("fill-top"), [x, y] or
/// [minX, minY, maxX, maxY].
bool readAnchors(Fields& fields, std::string_view key, Box& out);
/// A place, by name or as [x, y].
bool readPlace(Fields& fields, std::string_view key, Vec2& out);
/// One number for all sides, [sideways, upright] or [left, top, right, bottom].
bool readInsets(Fields& fields, std::string_view key, Insets& out);

}  // namespace platform::ui
