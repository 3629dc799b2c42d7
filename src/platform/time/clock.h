#pragma once

#include <chrono>

namespace platform {

/// A world's time. Nothing here reads a real clock unless told to: time passes only when the world is stepped.
///
/// Game time follows the time scale and stands still in a pause; unscaled time does neither.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    /// Game time never takes a longer step, so that a hitch cannot set off an avalanche of fixed steps.
    static constexpr double kLongestFrame = 1.0 / 3;

    /// Seconds of game time since the world began.
    float now() const { return static_cast<float>(now_); }
    /// Seconds of game time in this frame; inside a fixed step, the length of the step.
    float delta() const { return static_cast<float>(inFixedStep_ ? fixedStep_ : delta_); }
    float unscaledNow() const { return static_cast<float>(unscaledNow_); }
    float unscaledDelta() const { return static_cast<float>(unscaledDelta_); }
    /// The number of frames begun.
    long frame() const { return frame_; }

    float scale() const { return scale_; }
    void setScale(float scale) { scale_ = scale; }
    float fixedStep() const { return static_cast<float>(fixedStep_); }
    void setFixedStep(double seconds) { fixedStep_ = seconds; }

    /// The device's date and time. It advances with unscaled time from the moment the world was made.
    WallTime wallTime() const;
    void setWallTime(WallTime time);
    /// Reads the date and time from the system from now on, which also counts while the machine sleeps.
    void followSystemClock() { followsSystem_ = true; }

private:
    friend class World;
    friend class Scheduler;

    void beginFrame(double seconds);
    /// Enters the next fixed step that this frame owes; false, leaving the last one, when it owes no more.
    bool nextFixedStep();
    WallTime::duration elapsed() const;

    double now_ = 0;
    double delta_ = 0;
    double unscaledNow_ = 0;
    double unscaledDelta_ = 0;
    double fixedStep_ = 1.0 / 60;
    double owedToFixedSteps_ = 0;
    float scale_ = 1;
    long frame_ = 0;
    bool inFixedStep_ = false;
    bool followsSystem_ = false;
    WallTime origin_ = std::chrono::system_clock::now();
};

}  // namespace platform
