#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// The decimal number that is the whole of the text; nothing for any other text, or for a number that does not fit.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace platform
