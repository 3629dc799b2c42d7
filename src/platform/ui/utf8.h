#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

/// The characters of a UTF-8 text. Each malformed sequence becomes one U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform::ui
