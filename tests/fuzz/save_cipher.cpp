// The local save as it lies on the device: Base64 of the cipher text, which anyone can change.

#include "data/string_cipher.h"
#include "fuzz/support/fault.h"
#include "fuzz/support/fuzz_world.h"
#include "platform/crypto/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    using namespace duskwend;
    fuzz::servicesWorld();
    StringCipher& cipher = *StringCipher::Instance();
    const std::optional<std::string> plain = cipher.Decrypt(fuzz::textOf(data, size));
    // What opens must close again to the same text.
    if (plain && cipher.Decrypt(cipher.Encrypt(*plain)) != plain) fuzz::fault("a save reads back otherwise");
    cipher.Decrypt(platform::ByteView(data, size));
    return 0;
}
