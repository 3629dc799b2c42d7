/*
 * Sorts each request by name into music, the pooled tap or an ordinary effect. Music and effects
 * go through a routine that waits one frame, checks again whether the sound may play, and builds a
 * node with an AudioSource and a cSoundDestroyController. That component starts the source and
 * reports back through f_Public_DestroyGameObject when its node goes, which frees the name for
 * effects that must not overlap. The pause and stop flags are read both when a sound is asked for
 * and after the wait, so a switch made in between still counts.
 */
#include "shell/sound_controller.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "shell/log.h"
#include "shell/resource_controller.h"
#include "shell/sound_destroy_controller.h"

namespace duskwend {
namespace {

using platform::AudioSource;

constexpr std::string_view k_TapSound = "tap_button";
constexpr std::string_view k_TapSoundFile = "tap_button2.wav";

void f_Remove(Handle<AudioSource> source) {
    if (!source) return;
    source->stop();
    source->node().destroy();
}

}  // namespace

void cSoundController::awake() {
    m_TapSoundID = m_TapPool.load(k_TapSoundFile);
}

void cSoundController::update() {
    // The list is emptied before the loop, so sounds that are not due can be pushed back without
    // disturbing the iteration. A sound asked for at 10 with a delay of 1.5 plays in the first
    // update at or after 11.5.
    for (DELAY_SOUND& sound : std::exchange(m_DelaySoundList, {})) {
        if (world().clock().now() - sound.m_StartTime >= sound.m_TotalTime) {
            f_Public_PlaySound(sound.m_SoundName);
        } else {
            m_DelaySoundList.push_back(std::move(sound));
        }
    }
}

void cSoundController::f_Public_PlaySound(const std::string& soundName, bool canDuplicate, bool canLoop) {
    if (soundName.empty()) return cLog::Instance()->f_Debug("Sound empty");

    // The routines carry the sound's name, so that stopping a sound also reaches one that has not begun.
    if (f_Private_IsMusic(soundName)) {
        // Remembered even while music is off, because f_Public_TurnOnBGMusic starts whatever name
        // stands here.
        m_PlayingBGMusic = soundName;
        if (!m_IsPauseBGMusic) startRoutine(f_Coroutine_PlayMusic(soundName), soundName);
    } else if (f_Private_MayPlayEffect(soundName, canDuplicate)) {
        // Comes after the check above, so switching effects off silences the tap too. The tap
        // never enters m_ClipExistList, so taps may overlap whatever canDuplicate says.
        if (soundName == k_TapSound) return m_TapPool.play(m_TapSoundID);
        startRoutine(f_Coroutine_PlayEffect(soundName, canDuplicate, canLoop), soundName);
    }
}

void cSoundController::f_Public_PlaySound(const std::string& soundName, float delayTime) {
    m_DelaySoundList.push_back({world().clock().now(), delayTime, soundName});
}

bool cSoundController::f_Private_IsMusic(const std::string& soundName) const {
    return std::ranges::count(m_BGSoundFilenameArray, soundName) > 0;
}

bool cSoundController::f_Private_MayPlayEffect(const std::string& soundName, bool canDuplicate) const {
    return !m_IsStopSFX && (canDuplicate || !m_ClipExistList.contains(soundName));
}

Routine cSoundController::f_Coroutine_PlayMusic(std::string soundName) {
    co_await nextFrame();
    // Music may have been switched off during the frame of waiting.
    if (m_IsPauseBGMusic) co_return;
    // A name asked for the first time gets an empty handle here, which leads to a new object. If
    // the clip is missing the handle stays empty, and the next request tries again.
    Source& track = m_BGMusicDictionary[soundName];
    if (!track) {
        track = f_Private_CreateSoundObject(soundName, true);
    } else if (!track->isPlaying()) {
        // Reached by a track that f_Public_TurnOffBGMusic paused; one that is still playing is
        // left to run on.
        track->play();
    }
}

Routine cSoundController::f_Coroutine_PlayEffect(std::string soundName, bool canDuplicate, bool canLoop) {
    co_await nextFrame();
    // Two requests in one frame both pass the first check, since the name is listed only at the
    // end of this routine. This second check lets just the first of them through.
    if (!f_Private_MayPlayEffect(soundName, canDuplicate)) co_return;
    const Source source = f_Private_CreateSoundObject(soundName, canLoop);
    if (!source) co_return;
    // Entries whose object has gone are dropped here, which keeps the list from growing. The order
    // of the others stays, as f_Private_StopEffect relies on oldest first.
    std::erase_if(m_ClipInfoList, [](const ClipInfo& effect) { return !effect.audioSource; });
    m_ClipInfoList.push_back({source, soundName});
    if (!canDuplicate) m_ClipExistList.insert(soundName);
}

cSoundController::Source cSoundController::f_Private_CreateSoundObject(const std::string& soundName, bool loops) {
    const auto clip = cResourceController::Instance()->f_GetAudioClip(soundName);
    if (!clip) {
        log::error("Khong ton tai Audio Clip name = {}", soundName);
        return {};
    }
    const NodeRef object = world().createNode(cSoundDestroyController::k_NamePrefix + soundName);
    const Source source = object->add<AudioSource>();
    source->setClip(clip);
    source->setLoop(loops);
    // Added last, because its routine plays the source and reads the clip and the loop flag set
    // above.
    object->add<cSoundDestroyController>();
    return source;
}

void cSoundController::f_Public_StopSound(const std::string& soundName) {
    if (f_Private_IsMusic(soundName)) {
        f_Private_StopMusic(soundName);
    } else {
        f_Private_StopEffect(soundName);
    }
}

void cSoundController::f_Private_StopMusic(const std::string& soundName) {
    // Catches a track still waiting for its frame, which has no entry in the dictionary yet.
    cancel(soundName);
    // Taking the whole map node out keeps its key alive for the unloading below. A track that was
    // never started has none, and nothing is unloaded.
    const auto track = m_BGMusicDictionary.extract(soundName);
    if (!track) return;
    f_Remove(track.mapped());
    // Effects are short and stay loaded; a track is large.
    cResourceController::Instance()->f_UnloadAudioClip(track.key());
}

void cSoundController::f_Private_StopEffect(const std::string& soundName) {
    const auto oldest = std::ranges::find_if(
        m_ClipInfoList, [&](const ClipInfo& effect) { return effect.audioSource && effect.clipName == soundName; });
    // With no live effect of that name, the one to stop can only be a routine still waiting for
    // its frame.
    if (oldest == m_ClipInfoList.end()) return cancel(soundName);
    m_ClipExistList.erase(soundName);
    f_Remove(oldest->audioSource);
    m_ClipInfoList.erase(oldest);
}

void cSoundController::f_Private_StopAllEffects() {
    // The list is swapped out first, so it is already empty while the objects are being destroyed.
    for (const ClipInfo& effect : std::exchange(m_ClipInfoList, {})) f_Remove(effect.audioSource);
    m_ClipExistList.clear();
}

void cSoundController::f_Public_StopAllSoundAndMusic() {
    // Comes first, so that no waiting routine creates a sound after the existing ones are removed.
    cancelAll();
    for (const std::string& track : m_BGSoundFilenameArray) f_Private_StopMusic(track);
    f_Private_StopAllEffects();
}

void cSoundController::f_Public_TurnOffBGMusic() {
    // The sources are paused and kept, so that the same objects can play again later.
    for (const auto& [name, track] : m_BGMusicDictionary) {
        if (track) track->pause();
    }
    m_IsPauseBGMusic = true;
}

void cSoundController::f_Public_TurnOnBGMusic() {
    // Must be cleared before the call below, which starts no music while the flag is set.
    m_IsPauseBGMusic = false;
    if (!m_PlayingBGMusic.empty()) f_Public_PlaySound(m_PlayingBGMusic);
}

void cSoundController::f_Public_SwitchOnOffBGMusic() {
    m_IsPauseBGMusic ? f_Public_TurnOnBGMusic() : f_Public_TurnOffBGMusic();
}

void cSoundController::f_Public_TurnOffSFX() {
    f_Private_StopAllEffects();
    // Effects still waiting for their frame are not cancelled; they meet this flag at their second
    // check and end there.
    m_IsStopSFX = true;
}

void cSoundController::f_Public_SwitchOnOffSFX() {
    m_IsStopSFX ? f_Public_TurnOnSFX() : f_Public_TurnOffSFX();
}

}  // namespace duskwend
