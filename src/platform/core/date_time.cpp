#include "platform/core/date_time.h"

#include <date/date.h>

#include <ctime>
#include <locale>
#include <sstream>

namespace platform {

DateTime localDateTime(std::chrono::system_clock::time_point instant) {
    const std::time_t whole = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    ::localtime_r(&whole, &local);
    return DateTime(instant.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

std::string formatDateTime(DateTime dateTime) {
    // Rounded first, so that a whole second that arithmetic has left a hair short does not become the one before.
    const auto rounded = std::chrono::round<std::chrono::milliseconds>(dateTime.time_since_epoch());
    const date::local_seconds whole(std::chrono::floor<std::chrono::seconds>(rounded));
    return date::format(std::locale::classic(), "%F %T", whole);
}

std::optional<DateTime> parseDateTime(std::string_view text) {
    if (text.ends_with('Z')) text.remove_suffix(1);
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    date::local_time<std::chrono::microseconds> parsed;
    date::from_stream(in, text.find('T') == text.npos ? "%F %T" : "%FT%T", parsed);
    if (in.fail() || in.rdbuf()->in_avail() > 0) return std::nullopt;
    return DateTime(parsed.time_since_epoch());
}

}  // namespace platform
