/*
 * Checks which sounds are audible after music, effects, stops and delays are requested from the
 * sound controller. Requests go in by clip name, and the result is read from the audio sources in
 * the scene, whose nodes are called sound_ plus the clip name. Reading also advances the game, so
 * where a check is placed decides whether a sound has begun. The tap is counted in its own pool
 * instead.
 */
#include "platform/audio/audio_source.h"
#include "shell/sound_controller.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using platform::AudioSource;
using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public ServicesTest {
protected:
    /// What is heard a frame later.
    std::vector<std::string> heard() {
        // Sounds do not start within the call that requests them, so two frames of a sixtieth pass
        // before the sources are read.
        game.run(2.0 / 60);
        std::vector<std::string> names;
        for (const auto& source : game.scene().root().getAllBelow<AudioSource>()) {
            // The clip is read only from a source that is playing. Names come in scene order,
            // which the ordered matchers rely on.
            if (source->isPlaying()) names.push_back(source->clip()->name());
        }
        return names;
    }

    cSoundController& sound = *cSoundController::Instance();
};

TEST_F(Sound, ATrackPlaysOnceAndFollowsTheMusicSwitch) {
    sound.f_Public_PlaySound("mm_theme");
    sound.f_Public_PlaySound("mm_theme");
    EXPECT_THAT(heard(), ElementsAre("mm_theme"));
    const NodeRef track = game.find("sound_mm_theme");

    sound.f_Public_SwitchOnOffBGMusic();
    EXPECT_THAT(heard(), IsEmpty());
    sound.f_Public_SwitchOnOffBGMusic();
    game.step(600);
    EXPECT_THAT(heard(), ElementsAre("mm_theme"));
    // The same node is found after the switch went off and on, so the track was kept and not
    // created anew.
    EXPECT_EQ(game.find("sound_mm_theme"), track);

    sound.f_Public_TurnOffBGMusic();
    // A track requested while music is off is remembered: turning music on starts this one and not
    // the earlier mm_theme.
    sound.f_Public_PlaySound("act_theme");
    EXPECT_THAT(heard(), IsEmpty());
    sound.f_Public_TurnOnBGMusic();
    EXPECT_THAT(heard(), ElementsAre("act_theme"));
}

TEST_F(Sound, AnEffectThatMustNotDoubleIsFreeAgainWhenItHasEndedEvenInAPause) {
    // With game time stopped, the effect must still end and its node vanish, so its length cannot
    // be measured in game time.
    game.clock().setScale(0);
    sound.f_Public_PlaySound("townbell", false, false);
    sound.f_Public_PlaySound("townbell", false, false);
    EXPECT_THAT(heard(), ElementsAre("townbell"));
    ASSERT_TRUE(game.runUntil([&] { return !game.find("sound_townbell"); }));
    sound.f_Public_PlaySound("townbell", false, false);
    EXPECT_THAT(heard(), ElementsAre("townbell"));
}

TEST_F(Sound, StoppingTakesTheOldestAndReachesOneThatHasNotBegun) {
    sound.f_Public_PlaySound("townbell", true, true);
    // Lets the first bell begin before the second is requested, which makes it the oldest and the
    // one a stop must take.
    heard();
    const NodeRef oldest = game.find("sound_townbell");
    sound.f_Public_PlaySound("townbell", true, true);
    heard();
    sound.f_Public_StopSound("townbell");
    EXPECT_THAT(heard(), ElementsAre("townbell"));
    EXPECT_FALSE(oldest);

    sound.f_Public_PlaySound("mm_theme");
    sound.f_Public_StopAllSoundAndMusic();
    sound.f_Public_PlaySound("townbell", true, true);
    // No frame runs between the request and the stop, so the stop has to cancel a sound that has
    // not begun.
    sound.f_Public_StopSound("townbell");
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Sound, TheTapNeedsNoObjectAndTheEffectsSwitchSilencesAllButMusic) {
    sound.f_Public_PlaySound("mm_theme");
    sound.f_Public_PlaySound("townbell");
    sound.f_Public_PlaySound("tap_button", false, false);
    // The tap shows up in the pool's count and not among the scene's sources, which is why the
    // next check lists two names.
    EXPECT_EQ(sound._tapPool().playCount(), 1);
    EXPECT_THAT(heard(), ElementsAre("mm_theme", "townbell"));

    sound.f_Public_PlaySound("attack");
    sound.f_Public_TurnOffSFX();
    // With effects off the tap is not even counted, so the pool stays at one.
    sound.f_Public_PlaySound("tap_button");
    EXPECT_THAT(heard(), ElementsAre("mm_theme"));
    EXPECT_EQ(sound._tapPool().playCount(), 1);
}

TEST_F(Sound, ADelayedSoundWaitsInGameTimeAndAnUnknownOneIsLogged) {
    sound.f_Public_PlaySound("townbell", 0.5f);
    sound.f_Public_PlaySound("test_unknown");
    // The check after this adds two frames, reaching about 0.43 seconds, still short of 0.5. The
    // next run brings the total to about 0.53, past the delay.
    game.run(0.4);
    EXPECT_THAT(heard(), IsEmpty());
    game.run(0.1);
    EXPECT_THAT(heard(), ElementsAre("townbell"));
    EXPECT_THAT(logged.takeErrors(), ElementsAre("Khong ton tai Audio Clip name = test_unknown"));
}

}  // namespace
}  // namespace duskwend
