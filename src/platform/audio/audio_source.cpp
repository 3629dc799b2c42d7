/*
 * Times playback by the world's unscaled clock and passes each change on to the mixer if there is
 * one, so `isPlaying` gives the same answer without it.
 */
#include "platform/audio/audio_source.h"

#include "platform/scene/world.h"

namespace platform {

void AudioSource::play() {
    if (!clip_) return;
    Mixer* mixer = world().findService<Mixer>();
    if (state_ != State::Paused) {
        stop();
        secondsLeft_ = clip_->length();
        if (mixer) voice_ = mixer->play(clip_, volume_, loop_);
    } else if (mixer) {
        mixer->setPaused(voice_, false);
    }
    state_ = State::Playing;
    // After a pause only the rest counts: a 3 second clip paused after 1 second ends 2 seconds
    // from now.
    endsAt_ = world().clock().unscaledNow() + secondsLeft_;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    state_ = State::Paused;
    secondsLeft_ = endsAt_ - world().clock().unscaledNow();
    if (Mixer* mixer = world().findService<Mixer>()) mixer->setPaused(voice_, true);
}

void AudioSource::stop() {
    if (std::exchange(state_, State::Stopped) == State::Stopped) return;
    if (Mixer* mixer = world().findService<Mixer>()) mixer->stop(voice_);
}

bool AudioSource::isPlaying() const {
    // The state stays Playing when a clip runs out, so the clock decides.
    return state_ == State::Playing && (loop_ || world().clock().unscaledNow() < endsAt_);
}

}  // namespace platform
