/*
 * Moves every enabled animator through its controller's states and writes the resulting poses into
 * the scene. In the Animation phase all state machines advance first, sending their events on the
 * way, and a second pass then poses them. The two halves share the current state, the time in it
 * and a count of entries, by which posing notices that a new state has begun. Channels are bound
 * at the first pose after a controller is set and dropped when it is replaced.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// Ends a frame in which events keep sending the animator back and forth without any time passing.
constexpr int kMostStopsInAFrame = 256;

}  // namespace

void AnimationSystem::run(Phase phase) {
    const Clock& clock = world().clock();
    if (phase == Phase::Animation) {
        animators_.forEach([&](Animator& animator) {
            if (!animator.controller_) return;
            // Capped here, so that after a long stall an unscaled animator moves on by at most
            // kLongestFrame.
            const float unscaled = std::min<float>(clock.unscaledDelta(), Clock::kLongestFrame);
            animator.advance(animator.unscaled_ ? unscaled : clock.delta());
        });
        // A pass of its own, so that what an event has just spawned or shown is posed before it is first drawn.
        if (posing_) animators_.forEach([](Animator& animator) { animator.pose(); });
    }
}

void Animator::configure(Fields& fields) {
    std::string name;
    if (!fields.read("controller", name)) fields.reject("controller", "is needed");
    setController(world().assets().load<AnimatorController>(name));
    fields.read("speed", speed_);
    fields.read("unscaled", unscaled_);
}

void Animator::onEnable() {
    world().service<AnimationSystem>().animators_.add(*this);
}

void Animator::onDisable() {
    world().service<AnimationSystem>().animators_.remove(*this);
    // An animator that is disabled while its node stays active keeps its state and time; only one
    // whose node has become inactive starts over.
    if (controller_ && !node().isActiveInScene()) rewind();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Channels match the controller's properties by index, so those of the old controller cannot
    // serve the new one. The next pose binds again and takes what it then finds as rest.
    channels_.reset();
    rewind();
}

void Animator::rewind() {
    parameter_ = 0;
    parameterWasSet_ = parameterChanged_ = finished_ = atFinalPose_ = false;
    state_ = controller_->start;
    time_ = 0;
    nextEvent_ = 0;
    // Counts the blend as already over, so the start state has full weight at once.
    secondsInState_ = state().blend;
}

// Only notes the request, which advance follows later. Setting the same value again still counts
// as set, and going from 1 to 2 and back to 1 in between counts as changed.
void Animator::setInteger(std::string_view name, int value) {
    if (!controller_ || name != controller_->parameter) return;
    parameterWasSet_ = true;
    if (std::exchange(parameter_, value) != value) parameterChanged_ = true;
}

void Animator::play(std::string_view name, float normalizedTime) {
    const int index = controller_ ? controller_->stateNamed(name) : -1;
    if (index < 0) throw Error("the animator of \"{}\" has no state \"{}\"", node().path(), name);
    // A parameter still waiting would otherwise pull the animator out of this state at the next
    // advance.
    parameterWasSet_ = parameterChanged_ = false;
    enter(index);
    // The exit event that enter sends may have led to yet another state, whose time must then be
    // left alone.
    if (state_ != index) return;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f);
    const auto& events = state().events;
    // An event exactly at the starting point is still to come: with events at 0.2 and 0.5, a start
    // at 0.5 skips only the first.
    nextEvent_ = std::ranges::lower_bound(events, time_, {}, &AnimatorController::Event::time) - events.begin();
}

// Both flags are used up even when no state lists the value, and the current state then goes on. A
// value that leads to the current state restarts it if it has finished, or if the value changed
// and the state does not loop.
void Animator::followParameter() {
    if (!std::exchange(parameterWasSet_, false)) return;
    const bool changed = std::exchange(parameterChanged_, false);
    const int wanted = controller_->stateFor(parameter_);
    if (wanted < 0) return;
    // A loop that is asked for again just goes on: starting over would make it stutter.
    if (wanted != state_ || finished_ || (changed && !state().loop)) enter(wanted);
}

void Animator::enter(int next) {
    // Taken before state_ changes, since it belongs to the state being left.
    const auto& exit = state().exit;
    state_ = next;
    time_ = secondsInState_ = 0;
    nextEvent_ = 0;
    finished_ = atFinalPose_ = false;
    ++entries_;
    // Comes last, so that an action that plays a state or sets the parameter is not overwritten by
    // the resets above.
    if (exit) send(*exit);
}

void Animator::send(const AnimatorController::Event& event) {
    // The action may give this animator another controller; the event must outlive that.
    const auto controller = controller_;
    if (!node().send(event.action, event.argument)) {
        log::error("animation \"{}\": nothing on \"{}\" answers \"{}\"", controller->name, node().path(), event.action);
    }
}

// Spends the frame's seconds stop by stop. With length 2, speed 1 and an event at 0.5, a frame of
// 1.5 seconds from time 0 uses 1 second to reach the event, sends it, and the other 0.5 seconds
// bring the time to 0.75. At the limit of stops, what is left of the frame is dropped.
void Animator::advance(float seconds) {
    for (int stop = 0; stop < kMostStopsInAFrame && isLive(); ++stop) {
        if (parameterWasSet_) {
            followParameter();
            continue;
        }
        const AnimatorController::State& playing = state();
        const bool hasEvent = nextEvent_ < playing.events.size();
        const float target = hasEvent ? playing.events[nextEvent_].time : 1;
        const float rate = std::max(speed_, 0.0f) / playing.length;
        // At speed 0 a target ahead needs infinite time and so is never reached, while an event at
        // the current time is still sent.
        const float needed = target <= time_ ? 0 : (target - time_) / rate;
        if (finished_ || needed > seconds) {
            time_ = std::min(time_ + seconds * rate, target);
            // Goes on counting in a finished state, so that a blend longer than the clip still
            // completes.
            secondsInState_ += seconds;
            return;
        }
        seconds -= needed;
        secondsInState_ += needed;
        time_ = target;

        if (hasEvent) {
            // Set before the last event goes out, so that an action that sets the same parameter
            // value again restarts the state.
            finished_ = target >= 1 && nextEvent_ + 1 == playing.events.size() && !playing.loop && playing.next < 0;
            // The index moves on before the action runs; if the action enters a state, the reset
            // index stays as it is.
            send(playing.events[nextEvent_++]);
        } else if (playing.loop) {
            // Wrapping round does not count as entering: no exit event is sent and the blend does
            // not begin again.
            time_ = 0;
            nextEvent_ = 0;
        } else if (playing.next >= 0) {
            enter(playing.next);
        } else {
            finished_ = true;
        }
    }
}

void Animator::checkBindings() const {
    // Building the Property is the whole check, as its constructor throws when the address leads
    // nowhere.
    for (const std::string& address : controller_->properties) Property(node(), address);
    const auto check = [&](const AnimatorController::Event& event) {
        if (!node().answers(event.action)) throw Error("nothing on \"{}\" answers \"{}\"", node().path(), event.action);
    };
    for (const AnimatorController::State& each : controller_->states) {
        std::ranges::for_each(each.events, check);
        if (each.exit) check(*each.exit);
    }
}

void Animator::bind() {
    channels_.emplace();
    try {
        for (const std::string& address : controller_->properties) {
            const Property property(node(), address);
            const Vec4 rest = property.read();
            channels_->push_back({property, rest, rest, rest});
        }
    } catch (const Error& error) {
        // One bad address empties the whole list, yet the channels count as bound, so the error is
        // logged once and not at every pose.
        channels_->clear();
        log::error("animation \"{}\": {}", controller_->name, error.what());
    }
}

void Animator::pose() {
    // A clip that has ended lets go, so that code may move what it has left behind.
    if (!controller_ || atFinalPose_) return;
    if (!channels_) bind();

    const AnimatorController::State& playing = state();
    const bool isNewState = std::exchange(posedEntry_, entries_) != entries_;
    // With a blend of 0.2, 0.05 seconds in the state give a weight of 0.25. A blend of 0 gives 1
    // without dividing.
    const float weight = secondsInState_ < playing.blend ? secondsInState_ / playing.blend : 1;
    // Copied, because a write below may switch off this animator's own node, and the rewind in
    // onDisable sets time_ back to 0.
    const float time = time_;
    atFinalPose_ = finished_ && weight >= 1;

    for (std::size_t i = 0; channels_ && i < channels_->size(); ++i) {
        Channel& channel = (*channels_)[i];
        const std::optional<Track>& track = playing.tracks[i];
        // Starts from what is shown now, so a blend that is cut short carries on without a jump.
        if (isNewState) channel.blendFrom = channel.shown;
        if (!track && !channel.displaced) continue;
        // A property without a track is led back to rest, written one last time at full weight,
        // and then left to other code.
        channel.displaced = track || weight < 1;
        channel.shown = lerpClamped(channel.blendFrom, track ? track->sample(time) : channel.rest, weight);
        channel.property.write(channel.shown);
    }
}

}  // namespace platform
