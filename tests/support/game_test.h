#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "shell/prelude.h"

namespace duskwend {

/// A headless world that knows every component and the real content. Its scene is empty. Storage is in memory, and the
/// secrets have test values.
class TestWorld : public platform::World {
public:
    explicit TestWorld(std::uint64_t seed = 1);

    /// Steps at 60 frames a second.
    void run(double seconds);
    /// Steps until the condition holds; false when it still does not after so many seconds.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10);
};

/// Collects the log. When it ends, it fails the test on every error line that was not taken, and shows a failed test's
/// log.
class StrictLog : public log::Capture {
public:
    ~StrictLog();

    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return take(log::Level::Error); }
};

class GameTest : public testing::Test {
protected:
    StrictLog logged;
    TestWorld game;
};

}  // namespace duskwend
