/*
 * Writes an event as one log line, such as "Analytics: win level=3" for one parameter.
 */
#include "platform/services/analytics.h"

#include "platform/core/log.h"

namespace platform {

void Analytics::logEvent(std::string_view name, const Parameters& parameters) {
    std::string line(name);
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    log::info("Analytics: {}", line);
}

}  // namespace platform
