#pragma once

#include "platform/ui/rect.h"

namespace platform::ui {

/// How a node is shown, as decided by the elements on it and above it.
struct Appearance {
    /// Where a point of the screen is drawn while a button above is pressed in.
    Vec2 displaced(Vec2 point) const { return point * zoom + shift; }

    int order = 0;
    /// Nothing outside this part of the screen is drawn or touched.
    Box clip;
    Color tint{1};
    float zoom = 1;
    Vec2 shift{0};
    bool touchable = true;
};

/// A component of the interface. Its node needs no Rect of its own: without one it fills its parent.
class Element : public Component {
public:
    Rect& rect() const {
        if (!rect_) rect_ = Rect::of(node());
        return *rect_;
    }

    /// Called once a frame while it is shown, after everything below it has been laid out.
    virtual void arrange() {}
    /// Changes how its node and everything below it is shown.
    virtual void affect(Appearance&) const {}

    void configure(Fields&) override { rect(); }
    void awake() override { rect(); }

private:
    mutable Handle<Rect> rect_;
};

}  // namespace platform::ui
