#pragma once

#include "platform/core/json.h"

namespace platform {

class Assets;

/// A portrait's description with the members of the one it extends filled in.
Json completePortrait(Assets& assets, const Json& description, int depth = 0);

}  // namespace platform
