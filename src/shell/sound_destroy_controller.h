#pragma once

#include <string>

#include "shell/prelude.h"

namespace duskwend {

class cSoundController;

/// Starts the sound of a sound object, and removes the object when a sound that does not loop is over.
class cSoundDestroyController : public Component {
public:
    /// A sound object's name is this and the sound's.
    static constexpr const char* k_NamePrefix = "sound_";

    void awake() override;
    void onDestroy() override;

private:
    Routine f_Coroutine_Play();

    std::string m_SoundName;
    Handle<cSoundController> m_SoundController;
};

}  // namespace duskwend
