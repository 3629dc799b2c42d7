/*
 * Opens the default audio device and lets its callback pull samples from a shared mixer. The world
 * receives the mixer only once the device is open, and playback starts last, because SDL opens
 * devices paused.
 */
#include "platform/device/loudspeaker.h"

#include <SDL.h>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace platform::device {

Loudspeaker::Loudspeaker(World& world) : mixer_(std::make_shared<Mixer>(kSampleRate)) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = 1024;
    format.userdata = mixer_.get();
    format.callback = [](void* mixer, Uint8* bytes, int size) {
        static_cast<Mixer*>(mixer)->render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        log::info("No sound: {}", SDL_GetError());
        return;
    }
    world.provide<Mixer>(mixer_);
    SDL_PauseAudioDevice(device_, 0);
}

Loudspeaker::~Loudspeaker() {
    // Closing the device ends the callback, which holds a bare pointer to the mixer, before the
    // mixer_ member is released.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform::device
