#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

/// Adds up the sounds that are playing. A world has one only while there is a loudspeaker to feed: the game starts and
/// stops voices on its own thread, and the audio device calls `render` on another.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    /// Needs a sample rate so that no world makes one by accident.
    explicit Mixer(int sampleRate) : samplesPerFrame_(static_cast<double>(kSampleRate) / sampleRate) {}

    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, float rate = 1);
    /// Both fade over a few milliseconds, to avoid a click.
    void setPaused(VoiceId id, bool paused);
    void stop(VoiceId id);

    /// Fills the next stretch of mono output. A crowd of sounds is turned down rather than clipped.
    void render(std::span<float> output);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
        double step = 1;
        double position = 0;
        float fade = 1;
        bool paused = false;
        bool stopping = false;
        bool finished = false;
    };

    static void add(Voice& voice, std::span<float> output);

    double samplesPerFrame_;
    std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
    float limiterGain_ = 1;
};

}  // namespace platform
