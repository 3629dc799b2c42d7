/*
 * Fits root canvases to the screen and gives canvases with an order their own place in the
 * drawing. Each canvas is listed with the Interface service from awake until onDestroy.
 */
#include "platform/ui/canvas.h"

#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/interface.h"

namespace platform::ui {

// Without an order of its own, a canvas takes that of the nearest one above, and so on up to the
// root, which falls back to 0.
int Canvas::order() const {
    if (order_) return *order_;
    return isRoot() ? 0 : outer()->order();
}

float Canvas::scaleFactor() {
    // The smaller ratio keeps the whole layout visible: 1080 x 2400 pixels give 1 and 1.25, so the
    // scale is 1 and the canvas becomes 2400 units high. The floor of one pixel keeps the scale
    // above 0.
    const Vec2 ratios = glm::max(world().screenSize(), 1.0f) / kLayoutSize;
    return std::min(ratios.x, ratios.y);
}

const Canvas* Canvas::outer() const {
    for (NodeRef above = node().parent(); above; above = above->parent()) {
        if (const Canvas* canvas = above->tryGet<Canvas>()) return canvas;
    }
    return nullptr;
}

void Canvas::fitToScreen() {
    // A canvas may hang from a node of the battlefield, whose place, turn and size must not show.
    Vec3 scale(scaleFactor());
    if (const NodeRef parent = node().parent()) {
        // The length of a matrix column is the parent's scale along that axis, so dividing cancels
        // it; the floor prevents a division by zero.
        for (const int axis : {0, 1, 2}) scale[axis] /= std::max(glm::length(parent->worldMatrix()[axis]), 1e-4f);
        node().setRotation({1, 0, 0, 0});
    }
    if (node().localScale() != scale) node().setLocalScale(scale);

    const Vec3 centre(world().screenSize() / 2.0f, 0);
    if (node().position() != centre) node().setPosition(centre);
    const Vec2 size = glm::round(world().screenSize() / scaleFactor());
    if (rect().sizeDelta() == size) return;
    rect().setAnchors(Vec2(0.5f), Vec2(0.5f));
    rect().setPivot(Vec2(0.5f));
    rect().setSizeDelta(size);
    node().setPosition(centre);
}

void Canvas::configure(Fields& fields) {
    Element::configure(fields);
    if (int order = 0; fields.read("order", order)) order_ = order;
}

void Canvas::affect(Appearance& appearance) const {
    if (!order_) return;
    // The clip is replaced, not intersected, which is what frees the canvas from the masks above.
    appearance.order = *order_;
    appearance.clip = {Vec2(0), world().screenSize()};
}

void Canvas::awake() {
    world().service<Interface>().canvases().add(*this);
    if (isRoot()) fitToScreen();
}

void Canvas::onDestroy() {
    world().service<Interface>().canvases().remove(*this);
}

}  // namespace platform::ui
