#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace platform {

/// A broken asset, a missing setting or an absent object that had to be there. The message is one line that names it.
/// The world catches it at the component that raised it, logs it and goes on; before there is a world it ends the
/// program.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace platform
