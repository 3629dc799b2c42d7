#pragma once

#include <string>

#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace platform::ui {

/// Moves a content node within that node's parent, the view port, by drag and wheel. Let go, the content glides on and
/// slows down; pulled past an end, it resists and springs back. The content's anchored position is all the state there
/// is, so code may also set that directly. A component that gets a drag first can pass it on to the drag calls.
class ScrollView final : public Element, public DragHandler, public WheelHandler {
public:
    Rect& content() const { return Rect::of(*content_); }
    /// From 0 at the left and the bottom to 1 at the right and the top; beyond those while pulled past an end.
    Vec2 scrollPosition() const;
    bool isMoving() const { return dragging_ || velocity_ != Vec2(0) || overshoot() != Vec2(0); }

    /// Told the new scroll position, which is also sent to the node's action as [x, y].
    Signal<Vec2> scrolled;

    void configure(Fields& fields) override;
    void arrange() override;
    void onDisable() override;
    void onDragPossible() override { velocity_ = Vec2(0); }
    void onDragBegin(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent&) override { dragging_ = false; }
    void onWheel(float notches) override;

private:
    Rect& viewPort() const { return Rect::of(*content_->parent()); }
    /// The anchored positions at which the content shows no gap.
    Box range() const;
    Vec2 overshoot() const;
    void moveTo(Vec2 position);
    void glide(float seconds);

    NodeRef content_;
    /// 1 for each axis along which it scrolls.
    Vec2 axes_{0, 1};
    std::string action_;

    bool dragging_ = false;
    Vec2 grabbedPoint_{0};
    Vec2 grabbedPosition_{0};
    Vec2 velocity_{0};
    Vec2 lastPosition_{0};
    Vec2 announced_{0};
};

}  // namespace platform::ui
