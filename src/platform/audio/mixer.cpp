/*
 * Mixes voices into one mono stream. The game's calls only add voices or set flags under the
 * mutex, and `render` acts on those flags under the same mutex, fading, advancing and summing the
 * voices before it limits the total. A voice that ends is merely marked, and stays in the list
 * until the next `play`.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kFadePerSample = 1.0f / (0.01f * kSampleRate);
constexpr float kCeiling = 0.9f;
constexpr float kLimiterRecovery = 1.0f / (0.25f * kSampleRate);

}  // namespace

Mixer::VoiceId Mixer::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, float rate) {
    // Comes before the lock, because a short clip is synthesised right here and `render` would
    // have to wait for it.
    clip->prepare();
    const std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
    voices_.push_back({++lastId_, std::move(clip), volume, loop, samplesPerFrame_ * rate});
    return lastId_;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->paused = paused;
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard lock(mutex_);
    if (const auto voice = std::ranges::find(voices_, id, &Voice::id); voice != voices_.end()) voice->stopping = true;
}

void Mixer::render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) add(voice, output);
    for (float& sample : output) {
        limiterGain_ += (1 - limiterGain_) * kLimiterRecovery;
        // The gain drops at once and recovers slowly: a sum of 1.8 at full gain halves it, giving
        // exactly 0.9.
        if (std::abs(sample) * limiterGain_ > kCeiling) limiterGain_ = kCeiling / std::abs(sample);
        sample *= limiterGain_;
    }
}

void Mixer::add(Voice& voice, std::span<float> output) {
    if (!voice.clip->isReady()) {
        // It starts when it is ready. If it is silenced before then, there is nothing to fade out.
        if (voice.paused || voice.stopping) voice.fade = 0;
        return;
    }
    const std::vector<float>& samples = voice.clip->samples();
    const auto length = static_cast<double>(samples.size());
    const float fadeStep = voice.paused || voice.stopping ? -kFadePerSample : kFadePerSample;
    for (float& sample : output) {
        voice.fade = std::clamp(voice.fade + fadeStep, 0.0f, 1.0f);
        // Keeps the overshoot, so a loop of 100 samples goes from 100.5 to 0.5 without drifting.
        if (voice.loop && voice.position >= length) voice.position = std::fmod(voice.position, length);
        voice.finished = voice.position >= length || (voice.stopping && voice.fade == 0);
        // A paused voice returns here once faded out, before its position moves, and so resumes
        // where it left off.
        if (voice.finished || voice.fade == 0) return;
        sample += samples[static_cast<std::size_t>(voice.position)] * voice.volume * voice.fade;
        voice.position += voice.step;
    }
}

}  // namespace platform
