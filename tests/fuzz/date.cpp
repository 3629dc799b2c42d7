// Dates come from the master's answers and from the local save, such as an egg's unlocking time.

#include "fuzz/support/fault.h"
#include "platform/core/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<platform::DateTime> date = platform::parseDateTime(text);
    // A date that was read writes out in the game's own form, and reads back as itself to the second.
    if (date) {
        const std::string written = platform::formatDateTime(*date);
        const std::optional<platform::DateTime> again = platform::parseDateTime(written);
        if (!again || platform::formatDateTime(*again) != written) duskwend::fuzz::fault("a date reads back otherwise");
    }
    return 0;
}
