/*
 * Defines the byte types and the conversions between bytes and text, which reinterpret the data
 * without changing it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The view owns nothing, so the text must outlive it.
inline ByteView bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Makes a copy, zero bytes included.
inline std::string textOf(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Two lower-case hexadecimal digits per byte.
std::string toHex(ByteView bytes);

}  // namespace platform
