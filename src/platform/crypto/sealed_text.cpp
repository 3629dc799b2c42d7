/*
 * Seals and opens texts with a keyed proof. Sealing and opening both compute that proof through
 * macOf over the encoded payload, so they agree only when key, purpose and encoded text are all
 * the same.
 */
#include "platform/crypto/sealed_text.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/secrets.h"

namespace platform {
namespace {

std::string macOf(std::string_view key, std::string_view purpose, std::string_view encoded) {
    std::string data(purpose);
    // The line feed marks where the purpose ends; without it, "ab" with "c" and "a" with "bc"
    // would give the same proof.
    data += '\n';
    data += encoded;
    return hmacSha256Hex(key, data);
}

}  // namespace

std::uint32_t sealNumber(std::string_view key, std::string_view purpose, std::string_view text) {
    constexpr int kHexDigits = 8;
    constexpr int kHexBase = 16;
    // Eight hexadecimal digits are 32 bits, so the value fits: a proof starting "0000002a" gives
    // 42.
    return static_cast<std::uint32_t>(std::stoul(macOf(key, purpose, text).substr(0, kHexDigits), nullptr, kHexBase));
}

std::string sealText(std::string_view key, std::string_view purpose, std::string_view payload) {
    std::string encoded = base64Encode(payload);
    const std::string mac = macOf(key, purpose, encoded);
    return encoded + '.' + mac;
}

std::optional<std::string> openSealedText(std::string_view key, std::string_view purpose, std::string_view sealed) {
    // Base64 has no dot in its alphabet, so the first one ends the payload.
    const std::size_t dot = sealed.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view encoded = sealed.substr(0, dot);
    // The proof first, so that nothing of a forgery is decoded.
    if (!constantTimeEquals(sealed.substr(dot + 1), macOf(key, purpose, encoded))) return std::nullopt;
    const std::optional<Bytes> payload = base64Decode(encoded);
    if (!payload) return std::nullopt;
    return textOf(*payload);
}

}  // namespace platform
