#pragma once

#include <memory>
#include <optional>

#include "platform/animation/animator_controller.h"
#include "platform/animation/property.h"
#include "platform/scene/roster.h"
#include "platform/scene/system.h"

namespace platform {

/// Plays the states of an AnimatorController on its node and those below it.
///
/// Combat hangs on animation events, so the state machine needs no renderer and is separate from posing. Each frame it
/// first follows the parameter, then moves through the frame's time from event to event. An event may set the parameter
/// or change the speed, and that takes effect from the event's own moment: a long frame plays out as many short ones.
class Animator : public Component {
public:
    /// Sets the controller's integer parameter; any other name is ignored.
    void setInteger(std::string_view name, int value);
    int integer() const { return parameter_; }
    /// Jumps to a state, at a fraction of its length. The events before that point are passed over.
    void play(std::string_view state, float normalizedTime = 0);

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    /// Whether it plays on while game time is slowed or stands still.
    void setUnscaled(bool unscaled) { unscaled_ = unscaled; }

    const AnimatorController& controller() const { return *controller_; }
    /// Starts over with another controller.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::string& stateName() const { return state().name; }
    /// How far the current state has played, from 0 to 1.
    float normalizedTime() const { return time_; }

    /// Throws an Error for the first track or event that reaches nothing.
    void checkBindings() const;

    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    struct Channel {
        Property property;
        Vec4 rest;
        /// What was last written, and what that was when the current state began.
        Vec4 shown;
        Vec4 blendFrom;
        /// Whether the value still has to be brought back to rest.
        bool displaced = false;
    };

    const AnimatorController::State& state() const { return controller_->states[state_]; }
    void rewind();
    void advance(float seconds);
    void followParameter();
    void enter(int next);
    void send(const AnimatorController::Event& event);
    void bind();
    void pose();

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    bool unscaled_ = false;

    int parameter_ = 0;
    /// Whether the parameter was set since it was last followed, and whether it changed meanwhile.
    bool parameterWasSet_ = false;
    bool parameterChanged_ = false;

    int state_ = 0;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool finished_ = false;
    /// Counts the states entered, so that posing can tell a new one.
    int entries_ = 0;

    std::optional<std::vector<Channel>> channels_;
    int posedEntry_ = 0;
    float secondsInState_ = 0;
    bool atFinalPose_ = false;
};

/// Runs a world's animators.
class AnimationSystem : public System {
public:
    /// Without posing, states and events run as ever but nothing is moved. For a world that nobody looks at.
    void setPosing(bool posing) { posing_ = posing; }
    void run(Phase phase) override;

private:
    friend class Animator;

    Roster<Animator> animators_;
    bool posing_ = true;
};

}  // namespace platform
