/*
 * Recovers the sound's name from its node's name, plays the source beside it and, unless it loops,
 * destroys the node after the clip's length plus a short tail. However the node goes, onDestroy
 * passes the name back to the controller.
 */
#include "shell/sound_destroy_controller.h"

#include "platform/audio/audio_source.h"
#include "shell/sound_controller.h"

namespace duskwend {

void cSoundDestroyController::awake() {
    m_SoundName = node().name().substr(std::string_view(k_NamePrefix).size());
    m_SoundController = cSoundController::Instance();
    startRoutine(f_Coroutine_Play());
}

Routine cSoundDestroyController::f_Coroutine_Play() {
    constexpr float k_TailSeconds = 0.1f;
    const auto source = node().get<platform::AudioSource>();
    source->play();
    // A looping sound has no end to wait for and stays until its node is destroyed from outside.
    if (source->loops()) co_return;
    // A sound plays on while the battle stands still.
    co_await waitUnscaled(source->clip()->length() + k_TailSeconds);
    source->stop();
    node().destroy();
}

void cSoundDestroyController::onDestroy() {
    if (m_SoundController && !world().hasQuit()) m_SoundController->f_Public_DestroyGameObject(m_SoundName);
}

}  // namespace duskwend
