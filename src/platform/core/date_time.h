#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Seconds = std::chrono::duration<double>;
/// A reading of a calendar and a clock, in no particular time zone.
using DateTime = std::chrono::local_time<Seconds>;

/// What this machine's calendar and clock show at that instant.
DateTime localDateTime(std::chrono::system_clock::time_point instant);

/// "2031-07-04 09:05:00", whatever the locale. Fractions of a second are dropped.
std::string formatDateTime(DateTime dateTime);
/// Reads that form, also with "T" for the blank, a fraction or a closing "Z". Gives nothing for any other text and
/// for dates that do not exist.
std::optional<DateTime> parseDateTime(std::string_view text);

}  // namespace platform
