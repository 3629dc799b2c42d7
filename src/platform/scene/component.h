#pragma once

#include <exception>
#include <functional>
#include <span>
#include <string>

#include "platform/scene/handle.h"
#include "platform/time/routine.h"

namespace platform {

class Actions;
class Fields;

/// One piece of behaviour or looks on a node.
///
/// Life cycle: `configure` (only when made from content, once the whole tree exists) → `awake` (when the node is first
/// active) → `onEnable` → `start` (before its first update, so a spawner can set it up in between) → `fixedUpdate` and
/// `update` while live → `onDisable` → `onDestroy` (if it ever woke). The node is not there yet in the constructor.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on a node that is active in the scene: between `onEnable` and `onDisable`.
    bool isLive() const { return live_; }
    /// Removes this component alone, at the end of the frame.
    void destroyComponent();

    // Timed work belongs to its component. It goes on while that is disabled, and ends when it is destroyed.

    /// Calls `action` once, after so many seconds of game time.
    void after(std::string name, float seconds, std::function<void()> action);
    /// Calls `action` after `firstDelay` seconds of game time and then every `period`.
    void every(std::string name, float firstDelay, float period, std::function<void()> action);
    /// Runs the routine now, up to its first wait.
    void startRoutine(Routine routine, std::string name = {});
    /// Drops every delayed call and routine of that name.
    void cancel(std::string_view name);
    void cancelAll();
    bool isPending(std::string_view name) const;

    /// Reads the component's fields from content. A field that nobody reads is reported as unknown.
    virtual void configure(Fields&) {}
    /// Lists what animation events and buttons may call by name (see Node::send).
    virtual void expose(Actions&) {}
    /// The numbers that an animation track of this name writes; empty when there is no such property. They must stay
    /// at that address for as long as the component lives.
    virtual std::span<float> animatable(std::string_view /*property*/) { return {}; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    /// A component that has no work in these rounds does not override them, and after one call is left out of them.
    virtual void fixedUpdate() { hasNoFixedUpdate_ = true; }
    virtual void update() { hasNoUpdate_ = true; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// A volume on this node began or ceased to overlap the volume on `other`.
    virtual void onTriggerEnter(Node& /*other*/) {}
    virtual void onTriggerExit(Node& /*other*/) {}

    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationPause(bool /*isPaused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;

    /// Makes the life-cycle calls that the flags of the component and its node now ask for.
    void refresh();
    void retire();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool hasNoFixedUpdate_ = false;
    bool hasNoUpdate_ = false;
};

void reportFailure(const Component& component, const std::exception& failure);

/// Calls into a component. A failure there is logged with the component's name and place, and the frame goes on.
/// Returns whether the call went through.
template <class Call>
bool guarded(const Component& component, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        reportFailure(component, failure);
        return false;
    }
}

}  // namespace platform
