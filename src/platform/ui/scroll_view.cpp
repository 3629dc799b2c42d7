#include "platform/ui/scroll_view.h"

#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform::ui {
namespace {

constexpr float kWheelStep = 180;
/// Rates at which a speed or a distance dies away, per second.
constexpr float kGlideFriction = 2.6f;
constexpr float kEndFriction = 28;
constexpr float kSpringRate = 12;
constexpr float kSpeedSmoothing = 24;
/// Below these the content is at rest.
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
/// The share of the view port that the hardest pull can bare.
constexpr float kLongestStretch = 0.4f;

Vec2 resisted(Vec2 pull, Vec2 viewSize) {
    const Vec2 limit = glm::max(viewSize * kLongestStretch, 1.0f);
    return pull * limit / (glm::abs(pull) + 2.0f * limit);
}

/// The pull that `resisted` turns into this stretch.
Vec2 pullFor(Vec2 stretch, Vec2 viewSize) {
    const Vec2 limit = glm::max(viewSize * kLongestStretch, 1.0f);
    return 2.0f * stretch * limit / glm::max(limit - glm::abs(stretch), 1.0f);
}

}  // namespace

void ScrollView::configure(Fields& fields) {
    Element::configure(fields);
    if (!fields.read("content", content_)) fields.reject("content", "must name the node to scroll");
    enum class Axis { Vertical, Horizontal, Both } axis = Axis::Vertical;
    fields.read("axis", axis, {"vertical", "horizontal", "both"});
    axes_ = Vec2(axis != Axis::Vertical, axis != Axis::Horizontal);
    fields.read("action", action_);
}

Box ScrollView::range() const {
    const Box view = viewPort().box();
    const Box held = content().boxInParent();
    const Vec2 position = content().anchoredPosition();
    Box range{position + view.max - held.max, position + view.min - held.min};
    // Content smaller than the view port rests at its top left.
    range.min.x = std::min(range.min.x, range.max.x);
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::overshoot() const {
    const Box limits = range();
    const Vec2 position = content().anchoredPosition();
    const Vec2 beyond = (position - glm::clamp(position, limits.min, limits.max)) * axes_;
    return beyond * glm::step(0.01f, glm::abs(beyond));
}

Vec2 ScrollView::scrollPosition() const {
    const Box limits = range();
    Vec2 position(0, 1);
    for (const int axis : {0, 1}) {
        if (limits.size()[axis] < 1) continue;
        position[axis] = (limits.max[axis] - content().anchoredPosition()[axis]) / limits.size()[axis];
    }
    return position;
}

void ScrollView::moveTo(Vec2 position) {
    content().setAnchoredPosition(glm::mix(content().anchoredPosition(), position, axes_));
}

void ScrollView::onDisable() {
    dragging_ = false;
    velocity_ = Vec2(0);
}

void ScrollView::onDragBegin(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = Vec2(0);
    lastPosition_ = content().anchoredPosition();
    grabbedPoint_ = viewPort().node().toLocal(Vec3(event.pressPosition, 0));
    grabbedPosition_ = lastPosition_ - overshoot() + pullFor(overshoot(), viewPort().size());
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 wanted = grabbedPosition_ + Vec2(viewPort().node().toLocal(Vec3(event.position, 0))) - grabbedPoint_;
    const Box limits = range();
    const Vec2 allowed = glm::clamp(wanted, limits.min, limits.max);
    moveTo(allowed + resisted(wanted - allowed, viewPort().size()));
}

void ScrollView::onWheel(float notches) {
    if (dragging_) return;
    velocity_ = Vec2(0);
    const Vec2 direction = axes_.y > 0 ? Vec2(0, -1) : Vec2(1, 0);
    const Box limits = range();
    moveTo(glm::clamp(content().anchoredPosition() + direction * notches * kWheelStep, limits.min, limits.max));
}

void ScrollView::glide(float seconds) {
    const Vec2 beyond = overshoot();
    Vec2 position = content().anchoredPosition();
    for (const int axis : {0, 1}) {
        const float friction = beyond[axis] == 0 ? kGlideFriction : kEndFriction;
        const float slowed = velocity_[axis] * std::exp(-friction * seconds);
        position[axis] += (velocity_[axis] - slowed) / friction;
        velocity_[axis] = std::abs(slowed) < kRestSpeed ? 0 : slowed;

        const float left = beyond[axis] * std::exp(-kSpringRate * seconds);
        position[axis] -= beyond[axis] - (std::abs(left) < kRestDistance ? 0 : left);
    }
    moveTo(position);
}

void ScrollView::arrange() {
    const float seconds = world().clock().unscaledDelta();
    if (!dragging_) {
        glide(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = (content().anchoredPosition() - lastPosition_) / seconds;
        velocity_ = glm::mix(speed, velocity_, std::exp(-kSpeedSmoothing * seconds));
    }
    lastPosition_ = content().anchoredPosition();

    const Vec2 position = scrollPosition();
    if (std::exchange(announced_, position) == position) return;
    scrolled.emit(position);
    if (!action_.empty()) node().send(action_, Json::array({position.x, position.y}));
}

}  // namespace platform::ui
