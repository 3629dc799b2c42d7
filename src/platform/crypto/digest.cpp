/*
 * Computes digests and keyed digests with OpenSSL and returns them through toHex. The unkeyed ones
 * share one helper and differ in the algorithm they pass.
 */
#include "platform/crypto/digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <stdexcept>

#include "platform/crypto/bytes.h"

namespace platform {
namespace {

std::string hexDigest(const EVP_MD* algorithm, std::string_view data) {
    // Large enough for any OpenSSL digest; `size` then tells how much was used. MD5 fills 16
    // bytes, giving 32 digits, and SHA-256 fills 32, giving 64.
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    // This can fail at run time, for instance where the system's policy disables MD5.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("the digest algorithm is not available on this system");
    }
    return toHex({digest.data(), size});
}

}  // namespace

std::string md5Hex(std::string_view data) {
    return hexDigest(EVP_md5(), data);
}

std::string sha256Hex(std::string_view data) {
    return hexDigest(EVP_sha256(), data);
}

std::string hmacSha256Hex(std::string_view key, std::string_view data) {
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> mac{};
    unsigned size = 0;
    const ByteView keyBytes = bytesOf(key), dataBytes = bytesOf(data);
    // HMAC returns a null pointer on failure.
    if (!HMAC(EVP_sha256(), keyBytes.data(), static_cast<int>(keyBytes.size()), dataBytes.data(), dataBytes.size(),
              mac.data(), &size)) {
        throw std::runtime_error("the digest algorithm is not available on this system");
    }
    return toHex({mac.data(), size});
}

}  // namespace platform
