#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/json.h"

namespace platform {

/// How content calls code by name. A component lists its actions, and the one that is being sent runs:
///
///     void Door::expose(Actions& actions) {
///         actions.add("open", [this] { open(); });
///         actions.add("swing", [this](const Json& degrees) { swing(degrees.asFloat()); });
///     }
class Actions {
public:
    template <class Action>
    void add(std::string_view name, Action&& action) {
        if (name != wanted_) return;
        found_ = true;
        if (!argument_) return;
        if constexpr (std::is_invocable_v<Action, const Json&>) {
            action(*argument_);
        } else {
            action();
        }
    }

private:
    friend class Node;

    /// Without an argument the action is only looked for.
    Actions(std::string_view wanted, const Json* argument) : wanted_(wanted), argument_(argument) {}

    std::string_view wanted_;
    const Json* argument_;
    bool found_ = false;
};

}  // namespace platform
