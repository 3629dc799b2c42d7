#pragma once

#include "platform/audio/recipe.h"

namespace platform {

/// The recipe's mono samples at kSampleRate, levelled, and starting and ending in silence unless it loops.
std::vector<float> synthesise(const Recipe& recipe);

}  // namespace platform
