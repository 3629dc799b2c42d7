/*
 * Keeps preloaded clips under ids that are their positions in `clips_`, and queues voice ids so
 * that the oldest can be stopped.
 */
#include "platform/audio/sound_pool.h"

#include "platform/assets/assets.h"
#include "platform/scene/world.h"

namespace platform {

int SoundPool::load(std::string_view file) {
    clips_.push_back(world().assets().load<AudioClip>(assetName(file)));
    return static_cast<int>(clips_.size()) - 1;
}

void SoundPool::play(int id, float volume, bool loop, float rate) {
    ++playCount_;
    Mixer* mixer = world().findService<Mixer>();
    if (!mixer) return;
    recent_.push_back(mixer->play(clips_.at(id), volume, loop, rate));
    if (std::ssize(recent_) <= streams_) return;
    // The oldest may have finished already; it still took up a place, and stopping it changes
    // nothing.
    mixer->stop(recent_.front());
    recent_.pop_front();
}

}  // namespace platform
