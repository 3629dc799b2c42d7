#pragma once

#include <string>

#include "shell/prelude.h"

namespace duskwend {

/// Plays music and sound effects by name.
class cSoundController : public Component, public SceneSingleton<cSoundController> {
public:
    void f_Public_PlaySound(const std::string& soundName, bool canDuplicate = true, bool canLoop = false);
    /// Plays it after so many seconds of game time.
    void f_Public_PlaySound(const std::string& soundName, float delayTime);
    /// Stops the track, or the oldest playing effect, of that name.
    void f_Public_StopSound(const std::string& soundName);
    void f_Public_StopAllSoundAndMusic();

    bool isPauseBGMusic() const { return m_IsPauseBGMusic; }
    void f_Public_TurnOffBGMusic();
    void f_Public_TurnOnBGMusic();
    void f_Public_SwitchOnOffBGMusic();

    bool isStopSFX() const { return m_IsStopSFX; }
    void f_Public_TurnOffSFX();
    void f_Public_TurnOnSFX();
    void f_Public_SwitchOnOffSFX();

private:
    bool m_IsPauseBGMusic = false;
    bool m_IsStopSFX = false;
};

}  // namespace duskwend
