#pragma once

#include <optional>

#include "platform/ui/element.h"

namespace platform::ui {

/// The screen that layouts are made for. Any other shape only adds width or height to it.
inline const Vec2 kLayoutSize{1080, 1920};

/// The root of a piece of interface. It covers the screen and scales layout units to pixels, so that the world
/// position of every node below it is its screen point. Canvases are drawn by rising order, and those of one order as
/// they were made.
///
/// A canvas below another keeps its own rectangle. If it has an order, it is drawn at that order and outside all masks.
class Canvas final : public Element {
public:
    int order() const;
    void setOrder(int order) { order_ = order; }
    /// Pixels to a layout unit.
    static float scaleFactor();

    bool isRoot() const { return !outer(); }
    /// Makes a root canvas cover the screen.
    void fitToScreen();

    void configure(Fields& fields) override;
    void affect(Appearance& appearance) const override;
    void awake() override;
    void onDestroy() override;

private:
    const Canvas* outer() const;

    std::optional<int> order_;
};

}  // namespace platform::ui
