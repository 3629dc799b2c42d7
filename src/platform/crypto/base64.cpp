#include "platform/crypto/base64.h"

#include <openssl/evp.h>

namespace platform {

std::string base64Encode(ByteView bytes) {
    // The encoder ends its output with a zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> base64Decode(std::string_view text) {
    if (text.empty()) return Bytes{};
    if (text.size() % 4 != 0) return std::nullopt;

    Bytes bytes(text.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), bytesOf(text).data(), static_cast<int>(text.size())) < 0) return std::nullopt;
    for (const std::string_view padding : {"=", "=="}) {
        if (text.ends_with(padding)) bytes.pop_back();
    }

    // The library forgives stray blanks and padding; encoding the result again exposes them.
    if (base64Encode(bytes) != text) return std::nullopt;
    return bytes;
}

}  // namespace platform
