#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace platform::ui {

/// Something an element announces to code that has asked to be told.
template <class... Args>
class Signal {
public:
    /// The listener is called for as long as its owner exists.
    void connect(Component& owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners_, [](const Listener& old) { return !old.owner; });
        listeners_.push_back({owner, std::move(listener)});
    }

    void emit(Args... args) const {
        // A copy, because a listener may connect another.
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner) guarded(*listener.owner, [&] { listener.call(args...); });
        }
    }

private:
    struct Listener {
        Handle<Component> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Listener> listeners_;
};

}  // namespace platform::ui
