#pragma once

#include <chrono>

namespace platform {

/// Holds a program's loop to a frame rate by sleeping. Frames that were missed are not made up.
class FramePacer {
public:
    explicit FramePacer(double framesPerSecond = 60);

    /// Sleeps until the next frame is due, and returns the real seconds since the last one.
    double waitForFrame();

private:
    using RealClock = std::chrono::steady_clock;

    RealClock::duration period_;
    RealClock::time_point last_ = RealClock::now();
    RealClock::time_point due_ = last_;
};

}  // namespace platform
