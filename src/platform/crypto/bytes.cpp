/*
 * Writes bytes as hexadecimal text, high half first, so 0x3f becomes "3f".
 */
#include "platform/crypto/bytes.h"

namespace platform {

std::string toHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

}  // namespace platform
