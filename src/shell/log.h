#pragma once

#include <fmt/format.h>

#include <string_view>

#include "shell/prelude.h"

namespace duskwend {

/// The debug log, which the setting m_DebugLog switches. Tokens, the device id and other secrets never go into it.
class cLog : public PlainSingleton<cLog> {
public:
    cLog();

    /// Taken from the settings once, when the log is first used.
    bool isDebug = true;

    void f_Debug(std::string_view text) const;
};

/// The usual debug line: `f_Trace(__func__)` writes "f_Public_Name: Time = 12.5".
void f_Trace(std::string_view function);

/// The same with details after it: `f_Trace(__func__, "slot = {}", slot)`. They are formatted only when logged.
template <class... Args>
void f_Trace(std::string_view function, fmt::format_string<Args...> details, Args&&... args) {
    if (!cLog::Instance()->isDebug) return;
    log::info("{}: Time = {} {}", function, world().clock().now(), fmt::format(details, std::forward<Args>(args)...));
}

}  // namespace duskwend
