#pragma once

#include <utility>

#include "platform/core/log.h"

namespace platform::net {

/// How many of one peer's faults, or of one kind of peer's, are logged. A hostile peer could otherwise write a line for
/// every message it sends, or two for every time it connects again.
class FaultLog {
public:
    /// Lines in all, the last of which says that no more will be logged.
    static constexpr int kLines = 20;

    FaultLog() = default;
    /// `lastLine` says that no more will be logged.
    explicit FaultLog(const char* lastLine) : lastLine_(lastLine) {}

    /// Logs a fault, or says once that no more will be.
    template <typename... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) {
        if (count_ >= kLines) return;
        if (++count_ < kLines) {
            log::warning(format, std::forward<Args>(args)...);
        } else {
            log::warning("{}", lastLine_);
        }
    }

private:
    const char* lastLine_ = "This peer keeps sending faulty messages; the rest are dropped unlogged";
    int count_ = 0;
};

}  // namespace platform::net
