#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A sealed text carries a payload together with proof that whoever holds the key wrote it, for one purpose. It is the
// payload in standard Base64, a dot, and the lower-case hexadecimal HMAC-SHA256, under the key, of the purpose, a line
// feed and that Base64 text. Anyone can read the payload; only those who hold the key can write one that opens. The
// purpose keeps a text sealed for one use from being taken for another that shares the key.

std::string sealText(std::string_view key, std::string_view purpose, std::string_view payload);
/// The payload, or nothing when the text is not of that form or its proof does not check out.
std::optional<std::string> openSealedText(std::string_view key, std::string_view purpose, std::string_view sealed);

/// A short proof that whoever holds the key vouches for a text, for one purpose, to be shown where a whole sealed
/// text does not fit: the first four bytes of the HMAC-SHA256, under the key, of the purpose, a line feed and the
/// text, read most significant first.
std::uint32_t sealNumber(std::string_view key, std::string_view purpose, std::string_view text);

}  // namespace platform
