#pragma once

#include "platform/assets/assets.h"
#include "platform/core/json.h"

namespace duskwend {

/// Turns a readable battle (docs/records.md) into the same members with "commands" replaced by the Base64 "record".
/// Throws an Error for a source that it cannot read.
platform::Json packRecord(platform::Assets& assets, platform::Json source);

}  // namespace duskwend
