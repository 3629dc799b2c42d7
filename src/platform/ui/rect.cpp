#include "platform/ui/rect.h"

#include "platform/scene/fields.h"
#include "platform/ui/layout_fields.h"

namespace platform::ui {
namespace {

void placeChildren(const Node& parent) {
    for (std::size_t i = 0; i < parent.childNodes().size(); ++i) {
        const Node& child = *parent.childNodes()[i];
        Rect* rect = child.tryGet<Rect>();
        rect ? rect->place() : placeChildren(child);
    }
}

}  // namespace

Rect& Rect::of(Node& node) {
    Rect* rect = node.tryGet<Rect>();
    return rect ? *rect : *node.add<Rect>();
}

template <class Change>
void Rect::change(Change&& apply) {
    anchoredPosition_ = anchoredPosition();
    placedAt_.reset();
    apply();
    place();
}

void Rect::setAnchors(Vec2 min, Vec2 max) {
    change([&] { anchors_ = {min, max}; });
}

void Rect::setPivot(Vec2 pivot) {
    change([&] { pivot_ = pivot; });
}

Vec2 Rect::anchoredPosition() const {
    const Vec2 position(node().localPosition());
    return placedAt_ && *placedAt_ != position ? position - anchorPoint() : anchoredPosition_;
}

void Rect::setAnchoredPosition(Vec2 position) {
    change([&] { anchoredPosition_ = position; });
}

void Rect::setSizeDelta(Vec2 delta) {
    change([&] { sizeDelta_ = delta; });
}

Vec2 Rect::size() const {
    return glm::max(stretch() + sizeDelta_, 0.0f);
}

void Rect::setSize(Vec2 size) {
    setSizeDelta(size - stretch());
}

Box Rect::box() const {
    const Vec2 extent = size();
    return {-pivot_ * extent, (1.0f - pivot_) * extent};
}

Box Rect::boxInParent() const {
    const Vec2 origin = anchorPoint() + anchoredPosition();
    const Box own = box();
    return {origin + own.min, origin + own.max};
}

void Rect::moveCornerTo(Vec2 corner) {
    setAnchoredPosition(corner - box().min - anchorPoint());
}

Box Rect::screenBox() const {
    const Box own = box();
    const Vec2 first(node().toWorld(Vec3(own.min, 0)));
    Box around{first, first};
    for (const Vec2& corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point(node().toWorld(Vec3(own.at(corner), 0)));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

bool Rect::containsScreenPoint(Vec2 point) const {
    // Solved in the screen's plane, so that a node's depth and depth scale do not matter.
    const Mat4& toScreen = node().worldMatrix();
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    return glm::determinant(axes) != 0 && box().contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

void Rect::place() {
    anchoredPosition_ = anchoredPosition();
    placedAt_ = anchorPoint() + anchoredPosition_;
    if (*placedAt_ != Vec2(node().localPosition())) node().setLocalPosition({*placedAt_, node().localPosition().z});

    const std::optional<Box> before = std::exchange(placedBox_, box());
    if (before == placedBox_) return;
    placeChildren(node());
    if (!before || before->size() != placedBox_->size()) sizeChanged.emit();
}

Box Rect::parentBox() const {
    for (NodeRef above = node().parent(); above; above = above->parent()) {
        if (const Rect* rect = above->tryGet<Rect>()) return rect->box();
    }
    return {};
}

Vec2 Rect::anchorPoint() const {
    return parentBox().at(anchors_.at(pivot_));
}

Vec2 Rect::stretch() const {
    return anchors_.min == anchors_.max ? Vec2(0) : parentBox().size() * anchors_.size();
}

void Rect::configure(Fields& fields) {
    const bool hasSize = fields.read("size", sizeDelta_);
    const bool hasPosition = fields.read("pos", anchoredPosition_);
    if (!readAnchors(fields, "anchor", anchors_) && (hasSize || hasPosition)) anchors_ = {Vec2(0.5f), Vec2(0.5f)};

    // A named anchor also names the side of the rectangle that lies there; a share leaves the pivot in the middle.
    if (fields.take("anchor").isString()) pivot_ = anchors_.centre();
    readPlace(fields, "pivot", pivot_);

    Insets margin;
    readInsets(fields, "margin", margin);
    for (const int axis : {0, 1}) {
        if (anchors_.size()[axis] == 0) continue;
        sizeDelta_[axis] = -margin.total()[axis];
        anchoredPosition_[axis] += margin.bottomLeft[axis] - margin.total()[axis] * pivot_[axis];
    }
}

std::span<float> Rect::animatable(std::string_view property) {
    if (property == "pos") return {&anchoredPosition_.x, 2};
    if (property == "size") return {&sizeDelta_.x, 2};
    return {};
}

}  // namespace platform::ui
