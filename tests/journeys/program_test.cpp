// The client as a process: how it starts, refuses to start and ends.

#include <sys/wait.h>

#include "platform/assets/assets.h"
#include "support/journey.h"

namespace duskwend {
namespace {

using testing::HasSubstr;

// Runs the built client as a child process and judges it by its exit code and printed output
// alone. Both tests go through runClient, which gives the client an emptied environment, so each
// case passes in whatever the client needs. The trailing space in these strings lets them be
// joined into one list of shell assignments.
constexpr std::string_view kOffscreen = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=absent ";
constexpr std::string_view kSecrets =
    "DUSKWEND_SAVE_PASS=0123456789abcdef0123456789abcdef DUSKWEND_LOGIN_CONSTANT=0123456789abcdef0123 ";

struct Outcome {
    int exitCode;
    std::string output;
};

/// Runs the client with nothing of this machine's user, and asks it to end after so many seconds.
Outcome runClient(std::string_view environment, std::string_view arguments, int seconds = 60) {
    const TempFolder home;
    // With --preserve-status a timed-out run reports the client's own exit code instead of 124; -k
    // kills a client still running 60 seconds after it was asked to end.
    const std::string command = fmt::format(
        "env -i ASAN_OPTIONS=detect_leaks=0 HOME='{}' {} timeout --preserve-status -k 60 {} '{}' {} 2>&1",
        home.path().string(), environment, seconds, (platform::programFolder() / "duskwend").string(), arguments);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // Reading up to the end of the output comes before pclose, so the client never writes into a
    // closed pipe.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    return {WEXITSTATUS(pclose(pipe)), output};
}

TEST(Program, SaysWhyItCannotStart) {
    const std::string ready = fmt::format("{}{}", kOffscreen, kSecrets);
    // Each row spoils one thing: the second leaves out the video driver, the third the secrets.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {ready, "--size big", "usage: duskwend"},           {std::string(kSecrets), "", "no display"},
        {std::string(kOffscreen), "", "save_pass"},         {ready + "DUSKWEND_MASTER_PORT=soon", "", "master_port"},
        {ready, "--settings /absent.json", "/absent.json"},
    };
    for (const auto& [environment, arguments, reason] : cases) {
        const Outcome outcome = runClient(environment, arguments);
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << reason;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
    }
}

TEST(Program, PlaysWithoutAnAudioDeviceAndEndsCleanlyWhenAsked) {
    // The client does not end by itself here: after 8 seconds timeout sends SIGTERM, and exit code
    // 0 means that it handled it.
    const Outcome outcome = runClient(fmt::format("{}{}", kOffscreen, kSecrets), "--debug-battle 1 --size 180x320", 8);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("No sound"));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr(" error ")));
}

}  // namespace
}  // namespace duskwend
