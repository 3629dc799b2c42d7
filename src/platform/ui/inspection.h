#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/box.h"

/// What a player would see and could do, for tests and journeys.
namespace platform::ui {

/// The smallest text size, in layout units, that still reads in a window of half the layout's size.
constexpr float kReadableTextSize = 22;

/// The upright box around a node's rectangle on the screen, in pixels.
Box screenBox(Node& node);

/// Whether the node is active, not faded out, and at least partly on the screen and within its masks. It may still lie
/// behind something else.
bool isVisible(NodeRef node);

/// A screen point at which a tap reaches the node, as near its middle as there is one; none when it is hidden or
/// covered. For a node that takes no presses itself, that is a tap on it which goes to an ancestor or a child.
std::optional<Vec2> tapPoint(NodeRef node);

/// The words of every visible text, back to front.
std::vector<std::string> visibleTexts();

/// One line for each visible text that overflows its rectangle, has shrunk below the readable size or holds a letter
/// that the font lacks.
std::vector<std::string> textProblems();

}  // namespace platform::ui
