#pragma once

#include <chrono>
#include <functional>

namespace platform {

/// Holds a program's loop to a frame rate by sleeping. Frames that were missed are not made up.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    using RealClock = std::chrono::steady_clock;
    /// Spends the time until the frame is due, returning then.
    using Idle = std::function<void(RealClock::time_point due)>;

    /// Waits until the next frame is due, by sleeping unless told how else, and returns the real seconds since the
    /// last one.
    double waitForFrame(const Idle& idle = {});

private:
    RealClock::duration period_;
    RealClock::time_point last_ = RealClock::now();
    RealClock::time_point due_ = last_;
};

}  // namespace platform
