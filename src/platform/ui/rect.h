#pragma once

#include <optional>

#include "platform/scene/node.h"
#include "platform/ui/box.h"
#include "platform/ui/signal.h"

namespace platform::ui {

/// The rectangle of an interface node, in layout units.
///
/// The anchors mark a point or a stretch of the parent's rectangle, as shares of it. The size is that of the stretch
/// plus the size delta. The pivot, a share of the rectangle itself, is the node's origin; it lies at the anchored
/// position from the same share of the anchors. A parent without a Rect passes its own parent's rectangle on.
///
/// The Rect places its node, and every change shows at once. It works the other way too: moving the node, as in
/// `node->setPosition({screenX, screenY, 0})`, changes the anchored position.
class Rect final : public Component {
public:
    /// The node's Rect. A node that has none is given one that fills its parent.
    static Rect& of(Node& node);

    Vec2 anchorMin() const { return anchors_.min; }
    Vec2 anchorMax() const { return anchors_.max; }
    /// Keeps the anchored position and the size delta.
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);

    Vec2 size() const;
    /// Sets the size delta that gives this size.
    void setSize(Vec2 size);
    /// In the node's own space.
    Box box() const;
    /// In the parent node's space, leaving out rotation and scale.
    Box boxInParent() const;
    /// Moves the rectangle so that its bottom left corner is at a point of the parent node's space.
    void moveCornerTo(Vec2 corner);

    /// The upright box around it on the screen, in pixels.
    Box screenBox() const;
    bool containsScreenPoint(Vec2 point) const;

    /// Brings the node, and if the size has changed everything below it, up to date.
    void place();

    Signal<> sizeChanged;

    void configure(Fields& fields) override;
    /// "pos" and "size": the anchored position and the size delta.
    std::span<float> animatable(std::string_view property) override;
    void awake() override { place(); }

private:
    Box parentBox() const;
    Vec2 anchorPoint() const;
    Vec2 stretch() const;
    template <class Change>
    void change(Change&& apply);

    Box anchors_{Vec2(0), Vec2(1)};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{0};

    /// What `place` last did, by which it tells that someone else has moved the node since.
    std::optional<Vec2> placedAt_;
    std::optional<Box> placedBox_;
};

}  // namespace platform::ui
