/*
 * Turns the JSON files below `animation/` into a controller whose states and properties refer to
 * each other by index. The files that a controller extends are merged first, then each state is
 * filled in from the one it is like, and only then parsed. Fields that nothing has read are
 * rejected at the end, and errors pick up the state's name and the file's path on their way out.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

#include "platform/assets/named_file.h"
#include "platform/core/error.h"
#include "platform/scene/fields.h"
#include "platform/scene/template_expansion.h"

namespace platform {
namespace {

using State = AnimatorController::State;
using Event = AnimatorController::Event;

// Limits both the nesting of extended files and the chain of `like`. A circle is noticed only by
// running past this depth.
constexpr int kDeepestExtension = 16;

/// Lays the named controller over `merged`, after those it extends.
void layDown(Assets& assets, const std::string& name, Json& merged, int depth) {
    const std::string path = requireFile(assets, "animation", name);
    if (depth > kDeepestExtension) throw Error("{}: extends itself", path);
    const Json file = assets.readJson(path);
    // The bases come first, in their order, so that a later one overrides an earlier one and the
    // file itself overrides them all.
    for (const std::string& base : baseNames(file)) layDown(assets, base, merged, depth + 1);
    mergeJson(merged, file);
}

/// A state's description laid over that of the state it is like.
Json withLikeness(const Json& states, const Json& state, int depth = 0) {
    if (!state.has("like")) return state;
    const Json& model = states[state["like"].asString()];
    if (model.isNull() || depth > kDeepestExtension) throw Error("cannot be like {}", state["like"].dump());
    Json merged = withLikeness(states, model, depth + 1);
    // Not inherited, as two states would then list the same value and stateFor would pick only the
    // first.
    merged.erase("when");
    mergeJson(merged, state);
    // Already dealt with; parseState does not read it and would reject it as unknown.
    merged.erase("like");
    return merged;
}

std::vector<Event> parseEvents(const Json& list) {
    std::vector<Event> events;
    for (const Json& event : list.items()) {
        // A missing time becomes -1 and fails the range check below.
        const float time = event[0].asFloat(-1);
        if (time < 0 || time > 1 || !event[1].isString()) {
            throw Error("an event is [time from 0 to 1, action, argument?]: {}", event.dump());
        }
        events.push_back({time, event[1].asString(), event[2]});
    }
    // Playing steps through the events by index and play searches them by time, so both need this
    // order. Events at the same time stay in the file's order.
    std::ranges::stable_sort(events, {}, &Event::time);
    return events;
}

void parseTracks(AnimatorController& controller, State& state, const Json& tracks) {
    for (const auto& [property, keys] : tracks.members()) {
        // A null leaves the property at rest here, and does not add it to the controller's list.
        if (keys.isNull()) continue;
        auto& known = controller.properties;
        const std::size_t index = std::ranges::find(known, property) - known.begin();
        if (index == known.size()) known.push_back(property);
        // The list of properties only grows, so this never cuts a track off. If a state brings in
        // a fourth property, its tracks grow to 4 and the new one goes to index 3.
        state.tracks.resize(known.size());
        try {
            state.tracks[index] = Track::parse(keys);
        } catch (const Error& error) {
            throw Error("track \"{}\": {}", property, error.what());
        }
    }
}

// An absent field gives the fallback, which is -1 for no following state and 0 for the first state
// as start. A name that is present must exist.
int readStateName(const AnimatorController& controller, Fields& fields, std::string_view key, int fallback) {
    std::string name;
    if (!fields.read(key, name)) return fallback;
    if (controller.stateNamed(name) < 0) fields.reject(key, "names no state");
    return controller.stateNamed(name);
}

void parseState(AnimatorController& controller, State& state, const Json& description) {
    Fields fields(description);
    fields.read("length", state.length);
    if (state.length <= 0) fields.reject("length", "must be above 0");
    fields.read("blend", state.blend);
    fields.read("loop", state.loop);
    // A single number is short for a list of one.
    if (description["when"].isInteger()) {
        state.when = {fields.take("when").asInt()};
    } else {
        fields.read("when", state.when);
    }
    state.next = readStateName(controller, fields, "next", -1);
    state.events = parseEvents(fields.take("events"));
    if (const Json& exit = fields.take("exit"); !exit.isNull()) {
        if (!exit[0].isString()) fields.reject("exit", "must be [action, argument?]");
        // The time is only a filler, since enter sends this event whenever it leaves the state,
        // however far that has played.
        state.exit = Event{1, exit[0].asString(), exit[1]};
    }
    parseTracks(controller, state, fields.take("tracks"));
    fields.rejectUnread();
}

void parseController(AnimatorController& controller, const Json& description) {
    Fields fields(description);
    // Handled by layDown before; taken here so that it does not count as unread.
    fields.take("extends");
    fields.read("parameter", controller.parameter);
    const Json& states = fields.take("states");
    // All names go in before any state is parsed, so that `start` and `next` can name a state
    // further down.
    for (const auto& [name, state] : states.members()) controller.states.push_back({.name = name});
    if (controller.states.empty()) fields.reject("states", "must hold a state");
    controller.start = readStateName(controller, fields, "start", 0);
    fields.rejectUnread();

    for (State& state : controller.states) {
        try {
            parseState(controller, state, withLikeness(states, states[state.name]));
        } catch (const Error& error) {
            throw Error("state \"{}\": {}", state.name, error.what());
        }
    }
    // A state parsed early knows only the properties met so far. If the first state has 2 and the
    // second adds 1, the first grows from 2 to 3 here; pose relies on a slot for each channel.
    for (State& state : controller.states) state.tracks.resize(controller.properties.size());
}

}  // namespace

AnimatorController AnimatorController::load(Assets& assets, const std::string& name) {
    Json description;
    layDown(assets, name, description, 0);
    AnimatorController controller{.name = name};
    try {
        parseController(controller, description);
    } catch (const Error& error) {
        throw Error("{}: {}", assets.locate("animation", name), error.what());
    }
    return controller;
}

int AnimatorController::stateNamed(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// When several states list the value, the first one wins.
int AnimatorController::stateFor(int parameterValue) const {
    const auto found = std::ranges::find_if(
        states, [&](const State& state) { return std::ranges::count(state.when, parameterValue); });
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace platform
