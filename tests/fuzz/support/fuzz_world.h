#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/support/fault.h"
#include "net/master/request_type.h"
#include "support/game_test.h"
#include "support/scripted_http.h"

// What the fuzz targets share. Each target keeps one world for all its inputs, since making one costs far more than
// reading an input; what an input leaves behind is what the game would have after reading it.
namespace duskwend::fuzz {

/// Holds the game's log for one input and then forgets it, so that the fuzzer's own lines stay readable and the
/// log does not grow over millions of inputs. An error line is a fault, as in the fault tests: the game logs one only
/// for what should never happen, whatever it is sent.
class QuietLog : public platform::log::Capture {
public:
    ~QuietLog() {
        const std::vector<std::string> errors = take(platform::log::Level::Error);
        if (errors.empty()) return;
        // What led up to it, since the worlds of most targets carry the state of earlier inputs.
        constexpr std::size_t kTail = 4000;
        const std::string lines = text();
        std::fprintf(stderr, "The input's log ends:\n%s\n",
                     lines.substr(lines.size() - std::min(lines.size(), kTail)).c_str());
        fault("the game logged an error: " + errors.front());
    }
};

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A headless world with the start scene's services set up and no start-up steps taken: no save, no screen, nothing
/// sent. It is made on first use and is then current.
TestWorld& servicesWorld();

/// The real client past its login to a scripted master, on a splash screen that does nothing by itself. It is made on
/// first use and is then current.
class LoggedInClient {
public:
    static LoggedInClient& get();

    /// A successful login of a player who is past the tutorial.
    static std::string loginAnswer();
    /// Sends that request as the menu would, answers it with `text` and lets the game take the answer in.
    void answer(REQUEST_PACKAGE_TYPE type, std::string_view text);

    TestWorld game;
    ScriptedHttp& http;

private:
    LoggedInClient();
};

/// Makes the client send a request of that type (one of `clientRequestTypes()`), with the arguments that the menu
/// would give it.
void sendRequest(REQUEST_PACKAGE_TYPE type);

}  // namespace duskwend::fuzz
