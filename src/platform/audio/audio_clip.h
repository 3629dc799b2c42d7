#pragma once

#include <future>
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

    /// Begins the synthesis, unless that has been done. A short sound is ready on return; a long one, which would
    /// hold up several frames, is made on a thread of its own.
    void prepare() const;
    /// Any thread may ask once `prepare` has returned.
    bool isReady() const;
    /// Mono, at kSampleRate. Waits for them.
    const std::vector<float>& samples() const;

private:
    std::string name_;
    Recipe recipe_;
    mutable std::shared_future<std::vector<float>> samples_;
};

}  // namespace platform
