#pragma once

#include <optional>
#include <string>

#include "platform/crypto/aes.h"
#include "shell/prelude.h"

namespace duskwend {

/// The cipher of the local save: AES-256-CBC, stored as Base64. The key is the first 32 characters of the setting
/// "save_pass" and the vector its first 16. Stored saves depend on both, so neither rule can change.
class StringCipher : public PlainSingleton<StringCipher> {
public:
    static constexpr const char* k_PassSetting = "save_pass";

    /// Takes key and vector from the settings. Throws when the pass string is missing or too short.
    void Prepare();
    /// Forgets the key until it is needed again.
    void Dispose();

    std::string Encrypt(std::string_view text);
    platform::Bytes Encrypt(platform::ByteView bytes);
    /// Both give nothing for a value that is damaged or was written under another pass string.
    std::optional<std::string> Decrypt(std::string_view base64);
    std::optional<platform::Bytes> Decrypt(platform::ByteView bytes);

private:
    std::optional<platform::Bytes> f_Transform(platform::ByteView bytes,
                                               const std::optional<platform::AesCbc>& transform);

    std::optional<platform::AesCbc> encryptor;
    std::optional<platform::AesCbc> decryptor;
};

}  // namespace duskwend
