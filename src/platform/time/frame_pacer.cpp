/*
 * Turns a frame rate into a fixed period and sleeps through whatever part of it the frame's work
 * has left over.
 */
#include "platform/time/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

using Seconds = std::chrono::duration<double>;

FramePacer::FramePacer(double framesPerSecond)
    : period_(std::chrono::duration_cast<RealClock::duration>(Seconds(1 / framesPerSecond))) {}

double FramePacer::waitForFrame(const Idle& idle) {
    // A late frame moves the due time to now: with a period of 16 ms, being 50 ms late costs one
    // long frame, not several rushed ones.
    due_ = std::max(due_ + period_, RealClock::now());
    if (idle) idle(due_);
    std::this_thread::sleep_until(due_);
    const RealClock::time_point now = RealClock::now();
    return Seconds(now - std::exchange(last_, now)).count();
}

}  // namespace platform
