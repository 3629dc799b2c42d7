#pragma once

#include <deque>

#include "platform/audio/mixer.h"

namespace platform {

/// Short sounds that must answer a tap at once: loaded ahead, and played without a node or a frame's wait.
class SoundPool {
public:
    /// At most so many sound at a time; the oldest gives way.
    explicit SoundPool(int streams) : streams_(streams) {}

    /// Takes a sound's name, with or without a file ending, and returns its id. Throws an Error when there is none.
    int load(std::string_view file);
    void play(int id, float volume = 1, bool loop = false, float rate = 1);
    /// How often `play` has been called.
    int playCount() const { return playCount_; }

private:
    int streams_;
    int playCount_ = 0;
    std::vector<std::shared_ptr<const AudioClip>> clips_;
    std::deque<Mixer::VoiceId> recent_;
};

}  // namespace platform
