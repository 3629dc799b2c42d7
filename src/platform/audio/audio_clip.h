#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/recipe.h"

namespace platform {

/// A sound, synthesised from its recipe when it is first heard. A silent world only ever needs its length.
class AudioClip {
public:
    /// The recipe of that name below `sounds/`. Use `assets.load<AudioClip>(name)` to share it.
    static AudioClip load(Assets& assets, const std::string& name);

    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return recipe_.length; }
    /// Mono, at kSampleRate.
    const std::vector<float>& samples() const;

private:
    std::string name_;
    Recipe recipe_;
    mutable std::optional<std::vector<float>> samples_;
};

}  // namespace platform
