/*
 * Parses a track's keys and samples them at a fraction of the state's length. Parsing leaves at
 * least one key and never lets times fall, and sampling relies on both.
 */
#include "platform/animation/track.h"

#include <algorithm>
#include <array>

#include "platform/core/error.h"
#include "platform/core/json_values.h"

namespace platform {
namespace {

// In the order of Ease, since parseEase casts the index.
constexpr std::array<std::string_view, 7> kEaseNames = {"smooth", "linear", "in", "out", "back", "bounce", "step"};

/// A fall and three ever smaller hops, all arcs of one parabola.
float bounce(float t) {
    // Progress is stretched to 2.75, and the arcs meet at height 1 where it reaches 1, 2 and 2.5.
    // At the end, 0.125 squared plus 0.984375 gives exactly 1.
    constexpr float kSpan = 2.75f;
    const auto arc = [&](float middle, float peak) { return (t * kSpan - middle) * (t * kSpan - middle) + peak; };
    if (t * kSpan < 1) return arc(0, 0);
    if (t * kSpan < 2) return arc(1.5f, 0.75f);
    return t * kSpan < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

Vec4 parseValue(const Json& value) {
    Vec4 parsed(0);
    if (value.isBool()) return Vec4(value.asFloat());
    if (decode(value, parsed)) return parsed;
    // Shorter lists are filled up with zeros: [3, 5] becomes (3, 5, 0, 0).
    if (std::vector<float> numbers; decode(value, numbers) && numbers.size() < 4) {
        std::ranges::copy(numbers, &parsed[0]);
        return parsed;
    }
    throw Error("{} is not a value to animate", value.dump());
}

Ease parseEase(const Json& name) {
    const auto found = std::ranges::find(kEaseNames, name.asString(kEaseNames[0]));
    if (found == kEaseNames.end()) throw Error("unknown ease {}", name.dump());
    return static_cast<Ease>(found - kEaseNames.begin());
}

}  // namespace

float ease(Ease kind, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (kind) {
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Runs past the goal before it settles: at t = 0.7, left is 0.3 and the result is 1 + 0.09
        // * 0.89, about 1.08.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Bounce: return bounce(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

Track Track::parse(const Json& description) {
    Track track;
    // A list of keys begins with a list, while a plain value such as [1, 2, 3] begins with a
    // number.
    if (!description[0].isArray()) {
        track.keys_.push_back({.value = parseValue(description)});
        return track;
    }
    for (const Json& key : description.items()) {
        const float earliest = track.keys_.empty() ? 0 : track.keys_.back().time;
        const float time = key[0].asFloat(-1);
        // Equal times are allowed and make a jump, as sample goes on from the last of them.
        if (time < earliest || time > 1) throw Error("key times must rise from 0 to 1: {}", key.dump());
        track.keys_.push_back({time, parseValue(key[1]), key[1].isBool() ? Ease::Step : parseEase(key[2])});
    }
    return track;
}

Vec4 Track::sample(float time) const {
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys_.end()) return last.value;
    // The next key lies strictly after `time` and the last one does not, so the divisor is above
    // 0. Between 0 at 0.2 and 8 at 0.6, a linear ease gives 2 at time 0.3.
    return last.value + (next->value - last.value) * ease(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace platform
