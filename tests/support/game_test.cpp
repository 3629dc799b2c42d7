/*
 * Fills a headless world with component types and fixed test secrets, steps it frame by frame, and
 * turns leftover error lines of the log into failures when the log object ends.
 */
#include "support/game_test.h"

#include <iostream>

#include "apps/component_types.h"
#include "platform/core/settings.h"

namespace duskwend {

TestWorld::TestWorld(std::uint64_t seed) : World(seed) {
    registerComponentTypes(componentTypes());
    platform::Settings& settings = service<platform::Settings>();
    settings.set("save_pass", "TestSavePass0123456789abcdefghijXYZ");
    settings.set("login_constant", "TestLoginConstant012");
    settings.set("internal_password", "test-internal-password-0123456789");
}

void TestWorld::run(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool TestWorld::runUntil(const std::function<bool()>& condition, double seconds) {
    makeCurrent();
    // Half a second becomes 30 frames. The condition is tested before each step and once more
    // after the last, so zero seconds still tests it.
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) {
        if (condition()) return true;
        step();
    }
    return condition();
}

StrictLog::~StrictLog() {
    constexpr std::size_t kMostErrorsShown = 8;
    constexpr std::size_t kLongestTail = 4000;
    const std::vector<std::string> errors = takeErrors();
    for (std::size_t i = 0; i < std::min(errors.size(), kMostErrorsShown); ++i)
        ADD_FAILURE() << "Logged: " << errors[i];
    if (!testing::Test::HasFailure()) return;
    const std::string all = text();
    // The inner minimum keeps the start at zero for a log shorter than the tail.
    std::cerr << "The log ends:\n" << all.substr(all.size() - std::min(all.size(), kLongestTail));
}

}  // namespace duskwend
