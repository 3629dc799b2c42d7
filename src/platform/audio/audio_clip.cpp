#include "platform/audio/audio_clip.h"

#include "platform/audio/synthesiser.h"

namespace platform {

AudioClip AudioClip::load(Assets& assets, const std::string& name) {
    AudioClip clip;
    clip.name_ = name;
    clip.recipe_ = Recipe::load(assets, name);
    return clip;
}

const std::vector<float>& AudioClip::samples() const {
    if (!samples_) samples_ = synthesise(recipe_);
    return *samples_;
}

}  // namespace platform
