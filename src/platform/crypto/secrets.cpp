/*
 * Draws bytes from OpenSSL's generator, shapes them into hex or into text over a given alphabet,
 * and compares secrets. Both text forms go through secureRandomBytes, so a failing generator
 * reaches their callers as its exception.
 */
#include "platform/crypto/secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

Bytes secureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random source failed");
    }
    return bytes;
}

std::string secureRandomHex(std::size_t byteCount) {
    return toHex(secureRandomBytes(byteCount));
}

std::string secureRandomText(std::size_t length, std::string_view alphabet) {
    constexpr std::size_t kByteValues = 256;
    if (alphabet.empty() || alphabet.size() > kByteValues) throw std::invalid_argument("unusable alphabet");

    // Bytes beyond the last whole multiple of the alphabet would favour its first characters.
    const std::size_t limit = kByteValues - kByteValues % alphabet.size();
    std::string text;
    while (text.size() < length) {
        // Each round asks only for the characters still missing, so the text cannot overshoot;
        // dropped bytes cost another round.
        for (const std::uint8_t byte : secureRandomBytes(length - text.size())) {
            if (byte < limit) text += alphabet[byte % alphabet.size()];
        }
    }
    return text;
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp reads a.size() bytes from both sides, so the sizes have to match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace platform
