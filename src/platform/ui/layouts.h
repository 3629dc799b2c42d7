#pragma once

#include <vector>

#include "platform/ui/element.h"

namespace platform::ui {

/// Places the active children of its node, in order, in every frame. Disabled, it leaves them where they are.
class Layout : public Element {
public:
    void configure(Fields& fields) override;

protected:
    std::vector<Rect*> items() const;
    /// The part of the rectangle that a block of this size takes. A fitting layout first takes its length along the
    /// axis.
    Box placeBlock(Vec2 size, int axis);

    Insets padding_;
    Vec2 spacing_{0};
    Vec2 alignment_{0.5f};
    bool fits_ = false;
};

/// Rows of equal cells, filled from the top left. A fitting grid is as high as its rows.
class GridLayout final : public Layout {
public:
    void configure(Fields& fields) override;
    void arrange() override;

private:
    Vec2 cell_{100};
    /// 0 for as many as there is room for.
    int columns_ = 0;
};

/// One line of children that keep their own sizes. A fitting line is as long as they are together.
class LineLayout : public Layout {
public:
    void arrange() override;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

private:
    int axis_;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From the top down.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

}  // namespace platform::ui
