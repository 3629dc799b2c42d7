/*
 * Keeps the difference between server and device time and adds it to each later reading of the
 * device clock. Until a valid server time arrives the difference is 0 and the device's own time is
 * given.
 */
#include "shell/time_manager.h"

#include "shell/prelude.h"

namespace duskwend {
namespace {

DateTime f_DeviceNow() {
    return platform::localDateTime(world().clock().wallTime());
}

}  // namespace

std::optional<DateTime> f_ParseDateTime(std::string_view text) {
    const std::optional<DateTime> date = platform::parseDateTime(text);
    // Dumped as JSON so that quotes and control characters are escaped, and cut to 40 characters
    // to keep the log line short.
    if (!date) log::warning("Not a date: {}", Json(text.substr(0, 40)).dump());
    return date;
}

void cTimeManager::f_Public_DateTime_SetServerTime(std::string_view time) {
    // A server time 30 seconds ahead of the device stores 30; one behind it stores a negative
    // number.
    if (const auto serverNow = f_ParseDateTime(time)) m_DateTime_DeltaSeconds = (*serverNow - f_DeviceNow()).count();
}

DateTime cTimeManager::f_Public_DateTime_GetCurrentDateTime() const {
    return f_DeviceNow() + Seconds(m_DateTime_DeltaSeconds);
}

}  // namespace duskwend
