#pragma once

#include <optional>

#include "platform/crypto/bytes.h"

namespace platform {

/// Standard alphabet, padded with "=", on one line.
std::string base64Encode(ByteView bytes);

inline std::string base64Encode(std::string_view text) {
    return base64Encode(bytesOf(text));
}

/// Accepts only what base64Encode could have written: no white space, no missing or misplaced padding.
std::optional<Bytes> base64Decode(std::string_view text);

}  // namespace platform
