/*
 * Encrypts and decrypts the save with one AES object per direction, both made by Prepare from the
 * same pass string. The text overloads add the Base64 step around the byte overloads. Those share
 * f_Transform, which prepares on demand after Dispose.
 */
#include "data/string_cipher.h"

#include <algorithm>

#include "platform/core/settings.h"
#include "platform/crypto/base64.h"

namespace duskwend {

using platform::AesCbc;
using platform::Bytes;
using platform::ByteView;

void StringCipher::Prepare() {
    AesCbc::Key key{};
    AesCbc::Vector vector{};
    const std::string pass = world().service<platform::Settings>().requiredText(k_PassSetting, key.size());
    std::copy_n(pass.begin(), key.size(), key.begin());
    std::copy_n(pass.begin(), vector.size(), vector.begin());
    encryptor.emplace(AesCbc::Direction::Encrypt, key, vector);
    decryptor.emplace(AesCbc::Direction::Decrypt, key, vector);
}

void StringCipher::Dispose() {
    encryptor.reset();
    decryptor.reset();
}

// The text overloads read the setting anew on each call; the byte overloads do so only when no
// cipher is held.
std::string StringCipher::Encrypt(std::string_view text) {
    Prepare();
    return platform::base64Encode(Encrypt(platform::bytesOf(text)));
}

Bytes StringCipher::Encrypt(ByteView bytes) {
    return f_Transform(bytes, encryptor).value();
}

std::optional<std::string> StringCipher::Decrypt(std::string_view base64) {
    Prepare();
    std::optional<Bytes> bytes = platform::base64Decode(base64);
    if (bytes) bytes = Decrypt(*bytes);
    if (!bytes) return std::nullopt;
    return platform::textOf(*bytes);
}

std::optional<Bytes> StringCipher::Decrypt(ByteView bytes) {
    return f_Transform(bytes, decryptor);
}

// The parameter refers to the member itself, so once Prepare has filled that member, the
// dereference below finds the new cipher.
std::optional<Bytes> StringCipher::f_Transform(ByteView bytes, const std::optional<AesCbc>& transform) {
    if (!transform) Prepare();
    return transform->transform(bytes);
}

}  // namespace duskwend
