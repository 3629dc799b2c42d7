#include "platform/ui/layouts.h"

#include <algorithm>

#include "platform/scene/fields.h"
#include "platform/ui/layout_fields.h"

namespace platform::ui {

void Layout::configure(Fields& fields) {
    Element::configure(fields);
    readInsets(fields, "padding", padding_);
    fields.read("spacing", spacing_);
    readPlace(fields, "align", alignment_);
    fields.read("fit", fits_);
}

std::vector<Rect*> Layout::items() const {
    std::vector<Rect*> items;
    for (const auto& child : node().childNodes()) {
        Rect* item = child->tryGet<Rect>();
        if (item && child->isActive() && !child->isDoomed()) items.push_back(item);
    }
    return items;
}

Box Layout::placeBlock(Vec2 size, int axis) {
    if (fits_) {
        Vec2 delta = rect().sizeDelta();
        delta[axis] = size[axis] + padding_.total()[axis];
        rect().setSizeDelta(delta);
    }
    const Box room = padding_.inside(rect().box());
    const Vec2 corner = room.min + (room.size() - size) * alignment_;
    return {corner, corner + size};
}

void GridLayout::configure(Fields& fields) {
    alignment_ = {0.5f, 1};
    Layout::configure(fields);
    fields.read("cell", cell_);
    fields.read("columns", columns_);
    if (cell_.x <= 0 || cell_.y <= 0) fields.reject("cell", "must be larger than nothing");
}

void GridLayout::arrange() {
    const std::vector<Rect*> cells = items();
    const Vec2 pitch = cell_ + spacing_;
    const float width = padding_.inside(rect().box()).size().x;
    const int columns = columns_ > 0 ? columns_ : std::max(static_cast<int>((width + spacing_.x) / pitch.x), 1);
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    const Box block =
        placeBlock(glm::max(Vec2(std::min(columns, static_cast<int>(cells.size())), rows) * pitch - spacing_, 0.0f), 1);

    for (int i = 0; i < std::ssize(cells); ++i) {
        const Vec2 steps(i % columns, -(i / columns));
        cells[i]->setSize(cell_);
        cells[i]->moveCornerTo(Vec2(block.min.x, block.max.y - cell_.y) + steps * pitch);
    }
}

void LineLayout::arrange() {
    std::vector<Rect*> line = items();
    // The y axis points up, so a column is laid out from its last child.
    if (axis_ == 1) std::ranges::reverse(line);

    Vec2 extent(0);
    for (const Rect* item : line) extent[axis_] += item->size()[axis_] + (item == line.front() ? 0 : spacing_[axis_]);
    Vec2 pen = placeBlock(extent, axis_).min;

    for (Rect* item : line) {
        Vec2 corner = pen - item->size() * alignment_;
        corner[axis_] = pen[axis_];
        item->moveCornerTo(corner);
        pen[axis_] += item->size()[axis_] + spacing_[axis_];
    }
}

}  // namespace platform::ui
