/*
 * Turns the command line into ClientOptions, or into nothing if any part of it is wrong. parse
 * walks the arguments as pairs of name and value, readOption stores each pair, and readNumber
 * checks the numeric ones against inclusive limits.
 */
#include "apps/client/options.h"

#include <charconv>

#include "platform/services/desktop_device.h"

namespace duskwend {
namespace {

constexpr int kLastMap = 3;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

bool readNumber(std::string_view text, int lowest, int highest, int& number) {
    // from_chars stops at the first character that is no digit, so "54a" leaves end short of the
    // text and is refused. A number too large for int comes back as an error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && number >= lowest && number <= highest;
}

bool readOption(ClientOptions& options, std::string_view name, std::string_view value) {
    if (name == "--profile") {
        options.profile = value;
    } else if (name == "--settings") {
        options.settingsFile = value;
    } else if (name == "--debug-battle") {
        // emplace sets the option before the text is read; on failure parse drops the whole
        // options object, so the 0 never gets out.
        return readNumber(value, 0, kLastMap, options.debugBattle.emplace());
    } else {
        // Unknown names land here too and fail the comparison. "540x960" splits at position 3 into
        // 540 and 960.
        const std::size_t cross = value.find('x');
        return name == "--size" && cross != std::string_view::npos &&
               readNumber(value.substr(0, cross), kSmallestSide, kLargestSide, options.width) &&
               readNumber(value.substr(cross + 1), kSmallestSide, kLargestSide, options.height);
    }
    return !value.empty();
}

}  // namespace

std::optional<ClientOptions> ClientOptions::parse(const std::vector<std::string>& commandLine) {
    ClientOptions options{.commandLine = commandLine, .profile = platform::DesktopDevice::defaultProfileFolder()};
    // Position 0 is the program's name. With four entries, position 3 has no value after it, so
    // parse gives up. A repeated option overwrites the earlier one.
    for (std::size_t at = 1; at < commandLine.size(); at += 2) {
        if (at + 1 == commandLine.size() || !readOption(options, commandLine[at], commandLine[at + 1])) {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace duskwend
