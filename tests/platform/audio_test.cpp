/*
 * Checks synthesised sounds and the mixer by rendering into plain buffers, so no sound device is
 * involved. Clips are made from JSON notes and instruments, and most tests use one tone of a
 * second, built by the fixture. The mixer moves on only when render is called, while the world's
 * clock moves separately through step, and the last test relies on this.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

float peakOf(std::span<const float> samples) {
    // The largest distance from zero: -0.7 and 0.2 give 0.7, and an empty span gives 0.
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float a, float b) { return std::max(a, std::abs(b)); });
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        world.assets().define("instruments/test_tone.json", R"({"partials": [[1, 1, 0]], "release": 0.01})");
        // The note lasts 0.99 seconds and its release 0.01, which makes the clip exactly one
        // second long.
        world.assets().define("sounds/test_a.json", R"({"level": 0.6, "notes": [["test_tone", 0, 0.99, "A4"]]})");
        tone = world.assets().load<AudioClip>("test_a");
    }

    World world;
    std::shared_ptr<const AudioClip> tone;
};

TEST_F(AudioTest, ANoteHasItsPitchAndLength) {
    const std::vector<float>& samples = tone->samples();
    int rises = 0;
    // Each period crosses zero upwards once, so over one second the count is the frequency, 440
    // for A4.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_FLOAT_EQ(tone->length(), 1);
}

TEST_F(AudioTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    for (const std::string& path : world.assets().list("sounds")) {
        const std::vector<float>& samples = world.assets().load<AudioClip>(assetName(path))->samples();
        EXPECT_GT(peakOf(samples), 0.05f) << path;
        EXPECT_LT(peakOf(samples), 0.7f) << path;
        // A clip whose ends differ would click when it is looped.
        EXPECT_NEAR(samples.front(), samples.back(), 0.02f) << path;
    }
}

TEST_F(AudioTest, ACrowdOfSoundsIsTurnedDownNotClipped) {
    Mixer mixer(kSampleRate);
    // Thirty equal tones start together and add up in phase, far beyond full scale unless the
    // mixer turns them down.
    for (int i = 0; i < 30; ++i) mixer.play(tone, 1, false);
    std::vector<float> output(4096);
    mixer.render(output);
    EXPECT_NEAR(peakOf(output), 0.9f, 1e-3f);
}

TEST_F(AudioTest, ALongSoundIsHeardFromItsStartOnceItIsMade) {
    world.assets().define("sounds/test_long.json", R"({"level": 0.6, "notes": [["test_tone", 0, 20, "A4"]]})");
    const auto tune = world.assets().load<AudioClip>("test_long");
    Mixer mixer(kSampleRate);
    mixer.play(tune, 1, false);
    std::vector<float> output(256);
    // A long clip is still being made when it is first played, and the mixer gives silence until
    // then. The first audible block must equal the clip's beginning, so the waiting must not have
    // used up any samples.
    do mixer.render(output);
    while (peakOf(output) == 0);
    EXPECT_TRUE(std::ranges::equal(output, std::span(tune->samples()).first(output.size())));
}

TEST_F(AudioTest, ASourcePausesResumesAndFallsSilentWithItsNode) {
    // Provided before the source is created, so that the source plays into the mixer which the
    // test renders.
    Mixer& mixer = world.provide<Mixer>(std::make_shared<Mixer>(kSampleRate));
    const auto isHeard = [&] {
        std::vector<float> output(2048);
        mixer.render(output);
        // Judges only the second half of the block, so a short fade after pausing doesn't count as
        // sound.
        return peakOf(std::span(output).last(1024)) > 0.1f;
    };
    const Handle<AudioSource> source = world.createNode("sound")->add<AudioSource>();
    source->setClip(tone);
    source->play();
    EXPECT_TRUE(isHeard());
    source->pause();
    // Five seconds are longer than the whole tone. If the pause didn't hold the position, nothing
    // would be left to hear after resuming.
    world.step(5);
    EXPECT_FALSE(isHeard() || source->isPlaying());
    source->play();
    EXPECT_TRUE(isHeard() && source->isPlaying());
    source->node().destroy();
    // The step lets the destruction take effect before the mixer is asked again.
    world.step();
    EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace platform
