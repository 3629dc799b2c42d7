#pragma once

#include "platform/crypto/bytes.h"

namespace platform {

/// Unpredictable values for tokens, keys and ids. Game rules use the world's seeded random source instead.
Bytes secureRandomBytes(std::size_t count);
std::string secureRandomHex(std::size_t byteCount);
/// `length` characters, each drawn evenly from an alphabet of 1 to 256 characters.
std::string secureRandomText(std::size_t length, std::string_view alphabet);

/// Compares two secrets in a time that does not tell where they differ.
bool constantTimeEquals(std::string_view a, std::string_view b);

}  // namespace platform
