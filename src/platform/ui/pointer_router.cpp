#include "platform/ui/pointer_router.h"

#include <ranges>

#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/interface.h"

namespace platform::ui {
namespace {

/// How far the pointer must move, in layout units, before a press becomes a drag.
constexpr float kDragThreshold = 20;

template <class Handler>
bool handles(const Node& node) {
    return std::ranges::any_of(node.components(), [](const auto& component) {
        return component->isLive() && dynamic_cast<const Handler*>(component.get());
    });
}

bool catchesPointer(const Node& node) {
    const Graphic* graphic = node.tryGet<Graphic>();
    return (graphic && graphic->isLive() && graphic->blocks()) || handles<PressHandler>(node) ||
           handles<DragHandler>(node) || handles<WheelHandler>(node);
}

template <class Handler>
NodeRef nearestWith(NodeRef node) {
    while (node && !handles<Handler>(*node)) node = node->parent();
    return node;
}

template <class Handler, class... Parameters, class... Args>
void tell(NodeRef node, void (Handler::*call)(Parameters...), const Args&... args) {
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        Component& component = *node->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.isLive()) guarded(component, [&] { (handler->*call)(args...); });
    }
}

NodeRef topmostAt(Vec2 point) {
    const std::vector<NodeRef> all = elementsAt(point);
    return all.empty() ? NodeRef() : all.front();
}

}  // namespace

std::vector<NodeRef> elementsAt(Vec2 point) {
    const std::vector<ShownNode> shown = world().service<Interface>().shownNodes();
    std::vector<NodeRef> hits;
    for (const auto& [node, appearance] : std::views::reverse(shown)) {
        if (!appearance.touchable || !appearance.clip.contains(point) || node->isDoomed()) continue;
        if (catchesPointer(*node) && Rect::of(*node).containsScreenPoint(point)) hits.emplace_back(node);
    }
    return hits;
}

NodeRef pressTargetAt(Vec2 point) {
    return nearestWith<PressHandler>(topmostAt(point));
}

void PointerRouter::handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: press(event.position); break;
        case InputEvent::Kind::PointerMove: move(event.position); break;
        case InputEvent::Kind::PointerUp: release(event.position, true); break;
        case InputEvent::Kind::Wheel:
            tell(nearestWith<WheelHandler>(topmostAt(event.position)), &WheelHandler::onWheel, event.wheel);
            break;
        default: break;
    }
}

void PointerRouter::press(Vec2 position) {
    // The last release may have been lost with the window's focus.
    release(event_.position, false);

    event_ = {position, position};
    const NodeRef hit = topmostAt(position);
    pressed_ = nearestWith<PressHandler>(hit);
    dragged_ = nearestWith<DragHandler>(hit);
    for (NodeRef node = dragged_; node; node = node->parent()) tell(node, &DragHandler::onDragPossible);
    tell(pressed_, &PressHandler::onPointerDown, event_);
}

void PointerRouter::move(Vec2 position) {
    event_.position = position;
    if (!dragged_) return;
    if (!dragging_) {
        if (glm::distance(position, event_.pressPosition) < kDragThreshold * Canvas::scaleFactor()) return;
        dragging_ = true;
        if (pressed_ != dragged_) tell(std::exchange(pressed_, {}), &PressHandler::onPointerUp, event_);
        tell(dragged_, &DragHandler::onDragBegin, event_);
    }
    tell(dragged_, &DragHandler::onDrag, event_);
}

void PointerRouter::release(Vec2 position, bool mayClick) {
    event_.position = position;
    const NodeRef pressed = std::exchange(pressed_, {});
    const NodeRef dragged = std::exchange(dragged_, {});
    const bool clicks = mayClick && pressed && pressTargetAt(position) == pressed;
    tell(pressed, &PressHandler::onPointerUp, event_);
    if (clicks) tell(pressed, &PressHandler::onPointerClick, event_);
    if (std::exchange(dragging_, false)) tell(dragged, &DragHandler::onDragEnd, event_);
}

}  // namespace platform::ui
