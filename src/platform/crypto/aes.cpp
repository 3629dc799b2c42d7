/*
 * Runs a message through OpenSSL's AES-256-CBC in a fresh context for each call, so calls on one
 * object do not affect each other.
 */
#include "platform/crypto/aes.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {

std::optional<Bytes> AesCbc::transform(ByteView input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int encrypt = direction_ == Direction::Encrypt ? 1 : 0;
    // Padding can lengthen the message by up to a block: 20 bytes encrypt to 32.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and the first failure, a null context included, skips the
    // rest.
    const bool done =
        context &&
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key_.data(), vector_.data(), encrypt) == 1 &&
        EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), output.data() + body, &tail) == 1;
    if (!done) return std::nullopt;
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

}  // namespace platform
