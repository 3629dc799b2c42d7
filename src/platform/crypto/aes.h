#pragma once

#include <array>
#include <optional>

#include "platform/crypto/bytes.h"

namespace platform {

/// AES-256 in CBC mode with PKCS7 padding, in one direction.
class AesCbc {
public:
    using Key = std::array<std::uint8_t, 32>;
    using Vector = std::array<std::uint8_t, 16>;
    enum class Direction { Encrypt, Decrypt };

    AesCbc(Direction direction, const Key& key, const Vector& vector)
        : direction_(direction), key_(key), vector_(vector) {}

    /// Transforms one whole message. Gives nothing for cipher text of a wrong length or with broken padding.
    std::optional<Bytes> transform(ByteView input) const;

private:
    Direction direction_;
    Key key_;
    Vector vector_;
};

}  // namespace platform
