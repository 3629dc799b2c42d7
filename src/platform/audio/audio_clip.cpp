/*
 * Synthesises a clip's samples once and keeps them in a shared future, which `isReady` polls
 * without blocking and `samples` waits on.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/synthesiser.h"

namespace platform {
namespace {

/// Up to this length a sound takes a few milliseconds to make.
constexpr float kShortSeconds = 1.2f;

}  // namespace

AudioClip AudioClip::load(Assets& assets, const std::string& name) {
    AudioClip clip;
    clip.name_ = name;
    clip.recipe_ = Recipe::load(assets, name);
    return clip;
}

void AudioClip::prepare() const {
    if (samples_.valid()) return;
    const bool isShort = length() <= kShortSeconds;
    samples_ = std::async(isShort ? std::launch::deferred : std::launch::async, synthesise, recipe_);
    // A deferred task runs only when something waits for it; without this, `isReady` would stay
    // false and the mixer would never start the sound.
    if (isShort) samples_.wait();
}

bool AudioClip::isReady() const {
    return samples_.valid() && samples_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::vector<float>& AudioClip::samples() const {
    prepare();
    return samples_.get();
}

}  // namespace platform
