#include "platform/time/clock.h"

#include <algorithm>

namespace platform {

Clock::WallTime Clock::wallTime() const {
    return followsSystem_ ? std::chrono::system_clock::now() : origin_ + elapsed();
}

void Clock::setWallTime(WallTime time) {
    origin_ = time - elapsed();
    followsSystem_ = false;
}

Clock::WallTime::duration Clock::elapsed() const {
    return std::chrono::round<WallTime::duration>(std::chrono::duration<double>(unscaledNow_));
}

void Clock::beginFrame(double seconds) {
    ++frame_;
    unscaledDelta_ = seconds;
    unscaledNow_ += seconds;
    delta_ = std::min(seconds, kLongestFrame) * scale_;
    now_ += delta_;
    owedToFixedSteps_ += delta_;
}

bool Clock::nextFixedStep() {
    // Without the slack, rounding would now and then give a frame of exactly one step none, and the next two.
    constexpr double kSlack = 1e-6;
    inFixedStep_ = owedToFixedSteps_ + kSlack >= fixedStep_;
    if (inFixedStep_) owedToFixedSteps_ -= fixedStep_;
    return inFixedStep_;
}

}  // namespace platform
