#include "platform/core/date_time.h"

#include <date/date.h>

#include <ctime>
#include <locale>
#include <sstream>

namespace platform {
namespace {

/// Whether the text is "2031-07-04 09:05:00", with "T" for the blank, a fraction of up to six digits and a closing
/// "Z" allowed. The date library reads a number of any width and sign where one is due, and where one is missing it
/// goes on with a field it never set; so it only ever sees text of this shape, and judges just the calendar.
bool hasDateTimeShape(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (text.size() < kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const char c = text[i];
        const bool fits = kShape[i] == '0' ? c >= '0' && c <= '9' : c == kShape[i] || (i == 10 && c == 'T');
        if (!fits) return false;
    }
    const std::string_view fraction = text.substr(kShape.size());
    if (fraction.empty()) return true;
    constexpr std::size_t kMostDigits = 6;
    return fraction[0] == '.' && fraction.size() >= 2 && fraction.size() <= 1 + kMostDigits &&
           fraction.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

}  // namespace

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
    if (!hasDateTimeShape(text)) return std::nullopt;
    if (text.ends_with('Z')) text.remove_suffix(1);
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    date::local_time<std::chrono::microseconds> parsed;
    date::from_stream(in, text.find('T') == text.npos ? "%F %T" : "%FT%T", parsed);
    if (in.fail() || in.rdbuf()->in_avail() > 0) return std::nullopt;
    return DateTime(parsed.time_since_epoch());
}

}  // namespace platform
