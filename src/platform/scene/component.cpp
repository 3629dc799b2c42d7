/*
 * Turns the flags of a component and its node into life-cycle calls, and hands timed work to the
 * world's scheduler under the component's name. Changes of activity end in refresh, which compares
 * the wanted state with the last one and calls out on a difference. Retiring closes the cycle for
 * good.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/scene/world.h"
#include "platform/time/scheduler.h"

namespace platform {

void reportFailure(const Component& component, const std::exception& failure) {
    log::error("{} on \"{}\": {}", typeName(typeid(component)), component.node().path(), failure.what());
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before waking, the flag is just stored; the first refresh reads it.
    if (awoken_) refresh();
}

void Component::destroyComponent() {
    world().scene().doomedComponents_.emplace_back(this);
}

void Component::after(std::string name, float seconds, std::function<void()> action) {
    world().scheduler().call(*this, std::move(name), seconds, 0, std::move(action));
}

void Component::every(std::string name, float firstDelay, float period, std::function<void()> action) {
    world().scheduler().call(*this, std::move(name), firstDelay, period, std::move(action));
}

void Component::startRoutine(Routine routine, std::string name) {
    world().scheduler().start(*this, std::move(name), std::move(routine));
}

void Component::cancel(std::string_view name) {
    world().scheduler().cancel(*this, name);
}

void Component::cancelAll() {
    world().scheduler().cancelAll(*this);
}

bool Component::isPending(std::string_view name) const {
    return world().scheduler().isPending(*this, name);
}

void Component::refresh() {
    if (retired_) return;
    // Waking does not look at enabled_: a disabled component on an active node gets awake, but no
    // onEnable.
    if (!awoken_ && node_->isActiveInScene()) {
        // Set before the call, so that setEnabled inside awake already counts; enabled_ is read
        // again below.
        awoken_ = true;
        guarded(*this, [&] { awake(); });
    }
    const bool shouldBeLive = enabled_ && node_->isActiveInScene();
    if (shouldBeLive == live_) return;
    live_ = shouldBeLive;
    if (live_ && !started_) world().scene().unstarted_.emplace_back(this);
    guarded(*this, [&] { live_ ? onEnable() : onDisable(); });
}

void Component::retire() {
    // Marked first, so a second call does nothing and a setEnabled inside onDisable cannot bring
    // the component back.
    if (std::exchange(retired_, true)) return;
    if (std::exchange(live_, false)) guarded(*this, [&] { onDisable(); });
    if (awoken_) guarded(*this, [&] { onDestroy(); });
}

}  // namespace platform
