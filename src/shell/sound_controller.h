#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/sound_pool.h"
#include "shell/prelude.h"

namespace platform {
class AudioSource;
}

namespace duskwend {

/// Plays music and sound effects by name. A sound begins one frame after it is asked for, as a scene object of its own
/// ("sound_<name>") that lasts until it ends, is stopped or loses its scene. Only the buttons' tap, which must be heard
/// at once, goes straight to a sound pool.
class cSoundController : public Component, public SceneSingleton<cSoundController> {
public:
    /// Unless it can be duplicated, an effect is skipped while it is still playing. Music always loops.
    void f_Public_PlaySound(const std::string& soundName, bool canDuplicate = true, bool canLoop = false);
    /// Plays it after so many seconds of game time.
    void f_Public_PlaySound(const std::string& soundName, float delayTime);
    /// Stops the track, or the oldest playing effect, of that name.
    void f_Public_StopSound(const std::string& soundName);
    void f_Public_StopAllSoundAndMusic();
    /// A sound object reports its end here.
    void f_Public_DestroyGameObject(const std::string& soundName) { m_ClipExistList.erase(soundName); }

    bool isPauseBGMusic() const { return m_IsPauseBGMusic; }
    void f_Public_TurnOffBGMusic();
    /// Plays the track that was asked for last, even if that was while the music was off.
    void f_Public_TurnOnBGMusic();
    void f_Public_SwitchOnOffBGMusic();

    bool isStopSFX() const { return m_IsStopSFX; }
    void f_Public_TurnOffSFX();
    void f_Public_TurnOnSFX() { m_IsStopSFX = false; }
    void f_Public_SwitchOnOffSFX();

    const platform::SoundPool& _tapPool() const { return m_TapPool; }

    void configure(Fields& fields) override { fields.read("m_BGSoundFilenameArray", m_BGSoundFilenameArray); }
    void awake() override;
    void update() override;

private:
    using Source = Handle<platform::AudioSource>;

    struct ClipInfo {
        Source audioSource;
        std::string clipName;
    };

    struct DELAY_SOUND {
        float m_StartTime = 0;
        float m_TotalTime = 0;
        std::string m_SoundName;
    };

    bool f_Private_IsMusic(const std::string& soundName) const;
    bool f_Private_MayPlayEffect(const std::string& soundName, bool canDuplicate) const;
    Routine f_Coroutine_PlayMusic(std::string soundName);
    Routine f_Coroutine_PlayEffect(std::string soundName, bool canDuplicate, bool canLoop);
    Source f_Private_CreateSoundObject(const std::string& soundName, bool loops);
    void f_Private_StopMusic(const std::string& soundName);
    void f_Private_StopEffect(const std::string& soundName);
    void f_Private_StopAllEffects();

    /// The names that are music.
    std::vector<std::string> m_BGSoundFilenameArray = {"mm_theme", "act_theme", "act_ambien1"};
    /// The effects, oldest first.
    std::vector<ClipInfo> m_ClipInfoList;
    /// The playing effects that must not be duplicated.
    std::set<std::string> m_ClipExistList;
    std::map<std::string, Source> m_BGMusicDictionary;
    std::string m_PlayingBGMusic;
    std::vector<DELAY_SOUND> m_DelaySoundList;
    bool m_IsPauseBGMusic = false;
    bool m_IsStopSFX = false;
    platform::SoundPool m_TapPool{16};
    int m_TapSoundID = 0;
};

}  // namespace duskwend
