#pragma once

#include <vector>

#include "platform/scene/node.h"

/// How the pointer reaches the interface.
///
/// A component takes part by also deriving from one of the handlers below; its node's rectangle then catches the
/// pointer, as does a Graphic that blocks. A press goes from the topmost node that catches it up to the nearest node
/// with a PressHandler, and a drag to the nearest with a DragHandler. Where those are two nodes, the beginning of the
/// drag lifts the press without a click: that is how a list takes over from a button in it. On one node, a release
/// gives pointer up, then click (if the pointer is still over it), then drag end.
namespace platform::ui {

struct PointerEvent {
    /// In pixels from the bottom left of the screen.
    Vec2 position{0};
    /// Where the pointer went down.
    Vec2 pressPosition{0};
};

class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// The pointer went down on this node or below it, whoever gets the drag.
    virtual void onDragPossible() {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive notches are away from the player.
    virtual void onWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Every node that catches the pointer at a screen point, topmost first.
std::vector<NodeRef> elementsAt(Vec2 point);
/// The node that a press at a screen point would go to; absent when there is none.
NodeRef pressTargetAt(Vec2 point);

}  // namespace platform::ui
