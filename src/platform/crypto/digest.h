#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Digests as lower-case hexadecimal text.
std::string md5Hex(std::string_view data);
std::string sha256Hex(std::string_view data);
/// The HMAC-SHA256 of `data` under `key`, as lower-case hexadecimal text. Compare two of them with constantTimeEquals.
std::string hmacSha256Hex(std::string_view key, std::string_view data);

}  // namespace platform
