#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/track.h"

namespace platform {

class Assets;

/// The states that an Animator moves through, each with its clip. docs/content.md has the format.
struct AnimatorController {
    struct Event {
        /// A fraction of the state's length.
        float time = 0;
        std::string action;
        Json argument;
    };

    struct State {
        std::string name;
        float length = 1;
        float blend = 0;
        bool loop = false;
        /// The values of the parameter that lead here.
        std::vector<int> when;
        /// The state that follows at the end, or -1 to hold the last pose.
        int next = -1;
        /// In order of time.
        std::vector<Event> events;
        std::optional<Event> exit;
        /// One for each of the controller's properties; empty where this state leaves it at rest.
        std::vector<std::optional<Track>> tracks;
    };

    /// The file of that name below `animation/`. Use `assets.load<AnimatorController>(name)` to share it.
    static AnimatorController load(Assets& assets, const std::string& name);

    /// Both return -1 when there is none.
    int stateNamed(std::string_view stateName) const;
    int stateFor(int parameterValue) const;

    std::string name;
    std::string parameter = "switch";
    int start = 0;
    std::vector<State> states;
    /// Everything that any state animates, as "path:property".
    std::vector<std::string> properties;
};

}  // namespace platform
