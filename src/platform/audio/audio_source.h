#pragma once

#include "platform/audio/mixer.h"
#include "platform/scene/component.h"

namespace platform {

/// Plays one clip. It keeps its own account of time, so it behaves the same in a world without a loudspeaker.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    bool loops() const { return loop_; }
    /// Both count from the next `play`.
    void setLoop(bool loop) { loop_ = loop; }
    void setVolume(float volume) { volume_ = volume; }

    /// From where it was paused, or else from the start.
    void play();
    void pause();
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    State state_ = State::Stopped;
    Mixer::VoiceId voice_ = 0;
    float endsAt_ = 0;
    float secondsLeft_ = 0;
};

}  // namespace platform
