/*
 * Turns the command line into an Options in one pass. An argument that does not begin with "--" is
 * a thing to show and is kept as it stands; an option finds its setter by name and hands it the
 * argument that follows. Numeric setters go through the JSON decoder. The check for things and the
 * default for columns need the whole line, so they come after the loop.
 */
#include "options.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/core/error.h"
#include "platform/core/json_values.h"

namespace view {
namespace {

using platform::Error;

/// Numbers that are set apart by commas or by an "x".
template <class T>
T numbers(std::string text) {
    std::ranges::replace(text, 'x', ',');
    T value{};
    // "540x960" has become "540,960" and is read as the array [540,960], while a lone "2.5" is
    // read as a plain number.
    const bool several = text.find(',') != std::string::npos;
    if (!decode(platform::Json::parse(several ? "[" + text + "]" : text), value))
        throw Error("cannot read \"{}\"", text);
    return value;
}

}  // namespace

Options Options::parse(std::span<char*> arguments) {
    Options options;
    using Value = const std::string&;
    // A repeated option overwrites its earlier value, except --show and --hide, which add to one
    // list in the order given.
    const std::map<std::string_view, std::function<void(Value)>> setters{
        {"--out", [&](Value value) { options.out = value; }},
        {"--size", [&](Value value) { options.size = numbers<platform::Vec2>(value); }},
        {"--seconds", [&](Value value) { options.seconds = numbers<float>(value); }},
        {"--show", [&](Value value) { options.switches.emplace_back(value, true); }},
        {"--hide", [&](Value value) { options.switches.emplace_back(value, false); }},
        {"--material", [&](Value value) { options.material = value; }},
        {"--turn", [&](Value value) { options.turn = numbers<float>(value); }},
        {"--columns", [&](Value value) { options.columns = numbers<int>(value); }},
        {"--gap", [&](Value value) { options.gap = numbers<float>(value); }},
        {"--look", [&](Value value) { options.look = numbers<platform::Vec3>(value); }},
        {"--pitch", [&](Value value) { options.pitch = numbers<float>(value); }},
        {"--heading", [&](Value value) { options.heading = numbers<float>(value); }},
        {"--width", [&](Value value) { options.width = numbers<float>(value); }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            // The `++i` moves on to the value, and only for a known option; after the last
            // argument it reaches the end, which is the error.
            options.things.emplace_back(argument);
        } else if (!setters.contains(argument) || ++i == arguments.size()) {
            throw Error("{} is not an option, or lacks its value\n\n{}", argument, kUsage);
        } else {
            setters.at(argument)(arguments[i]);
        }
    }
    if (options.things.empty()) throw Error("nothing to show\n\n{}", kUsage);
    // The nearest square: 5 things get 3 columns. The result is at least 1, which the placing of
    // things relies on when it divides by it.
    if (options.columns <= 0) options.columns = static_cast<int>(std::ceil(std::sqrt(options.things.size())));
    return options;
}

}  // namespace view
