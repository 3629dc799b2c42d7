/*
 * Shows a press by shrinking and darkening what is drawn, and passes clicks on. A press sets the
 * depth to 1 at once, update lets it fall back after the release, and affect turns the depth into
 * zoom, shift and tint.
 */
#include "platform/ui/button.h"

#include "platform/core/error.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform::ui {
namespace {

constexpr float kSpringBackSeconds = 0.12f;
constexpr float kPressedBrightness = 0.86f;

}  // namespace

void Button::configure(Fields& fields) {
    Element::configure(fields);
    fields.read("action", action_);
    fields.read("interactable", interactable_);
    fields.read("pressScale", pressScale_);
}

// Only the drawing sinks in: the rectangle stays under the finger, and the node's scale stays free for animation.
void Button::affect(Appearance& appearance) const {
    if (depth_ == 0 || pressScale_ == 1) return;
    const float zoom = glm::mix(1.0f, pressScale_, depth_);
    // Keeps the centre in place: at zoom 0.93 a centre at 100 would land on 93, and the shift adds
    // the missing 7. It needs the zoom gathered from above, so it comes before the next line
    // changes that.
    appearance.shift += rect().screenBox().centre() * (1 - zoom) * appearance.zoom;
    appearance.zoom *= zoom;
    appearance.tint *= Color(Vec3(glm::mix(1.0f, kPressedBrightness, depth_)), 1);
}

void Button::update() {
    if (!held_) depth_ = std::max(depth_ - world().clock().unscaledDelta() / kSpringBackSeconds, 0.0f);
}

// Without this, a button disabled in mid-press could come back still pressed in.
void Button::onDisable() {
    held_ = false;
    depth_ = 0;
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable_) return;
    held_ = true;
    depth_ = 1;
}

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable_) return;
    clicked.emit();
    if (!action_.empty() && !node().send(action_)) throw Error("nothing here answers \"{}\"", action_);
}

}  // namespace platform::ui
