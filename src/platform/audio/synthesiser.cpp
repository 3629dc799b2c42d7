/*
 * Turns a recipe into levelled samples. `synthesise` has `renderNote` make each distinct note
 * once, adds the results into a circular mix, then applies the echo and finally scales everything
 * to the wanted peak. Levelling has to come last because overlapping notes and echoes change the
 * peak. All working state is local, so several clips can be made at once on different threads.
 */
#include "platform/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/random.h"

namespace platform {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
/// Above this a partial would fold back as a false tone, and a filter would blow up.
constexpr float kHighestTone = 16000;
constexpr float kHighestFilter = 7000;

std::size_t samplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Dies away by a constant factor each sample.
class Fade {
public:
    /// Nearly silent after `seconds`; 0 holds.
    Fade(float from, float seconds) : value_(from), factor_(seconds > 0 ? std::exp(-4 * kSampleTime / seconds) : 1) {}

    // Tests the magnitude, because a sweep that starts below the pitch has a negative value.
    float next() {
        // Cut off, before it sinks into the numbers that are slow to compute with.
        return value_ = std::abs(value_) < 1e-6f ? 0 : value_ * factor_;
    }

private:
    float value_;
    // The factors multiply up to exp(-4) over the given time, leaving about 2% of the start.
    float factor_;
};

/// A state-variable band-pass filter.
class Resonator {
public:
    float next(float input, float hertz, float sharpness) {
        const float tuning = kTurn * std::min(hertz, kHighestFilter) * kSampleTime;
        // The lower limit on sharpness keeps the damping at 1.25 or less and rules out a division
        // by zero.
        const float damping = 1 / std::max(sharpness, 0.8f);
        low_ += tuning * band_;
        band_ += tuning * (input - low_ - damping * band_);
        // Scaled so that noise comes out about as loud whatever the band.
        return band_ * std::sqrt(damping / tuning);
    }

private:
    float low_ = 0;
    float band_ = 0;
};

float sine(double turns) {
    // Whole turns are dropped while still in double precision; a float would lose the fraction as
    // the phase grows.
    return std::sin(kTurn * static_cast<float>(turns - std::floor(turns)));
}

std::vector<float> renderNote(const Note& note) {
    constexpr float kVowelSharpness = 5;
    const Instrument& instrument = *note.instrument;
    std::vector<float> samples(samplesIn(note.length + instrument.release));

    std::vector<Fade> partials;
    for (const Vec3& partial : instrument.partials) partials.emplace_back(partial.y, partial.z);
    std::vector<Resonator> throat(instrument.formants.size());
    Resonator hiss;
    Fade noise(instrument.noise.x, instrument.noise.w);
    // Holds the distance from the true pitch, so a start of 1.5 fades from 0.5 to 0 and the
    // multiplier settles at 1.
    Fade sweep(instrument.sweep.x - 1, instrument.sweep.y);
    // Seeded from the pitch, so that the same note gets the same noise every time.
    Random random(static_cast<std::uint64_t>(note.pitch));
    // The factor per sample whose product over the whole note, release included, is the ratio of
    // the two pitches.
    const double glide = std::pow<double>(note.endPitch / note.pitch, 1.0 / static_cast<double>(samples.size()));

    double base = note.pitch;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        float pitch = static_cast<float>(base *= glide) * (1 + sweep.next());
        if (instrument.vibrato.y > 0) pitch *= 1 + instrument.vibrato.y * sine(time * instrument.vibrato.x);
        // Summed sample by sample, so that glide, sweep and vibrato bend the wave without a jump.
        phase += pitch * kSampleTime;

        float sample = 0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const float multiple = instrument.partials[p].x;
            // Advanced even while the partial is too high to be heard, so that it has faded
            // correctly if the pitch comes down.
            const float loudness = partials[p].next();
            if (loudness > 0 && pitch * multiple < kHighestTone) sample += loudness * sine(phase * multiple);
        }
        // A sawtooth from -1 to 1: a phase of 3.25 gives -0.5.
        const auto buzz = static_cast<float>(2 * (phase - std::floor(phase)) - 1);
        for (std::size_t f = 0; f < throat.size(); ++f) {
            sample += instrument.formants[f].y * throat[f].next(buzz, instrument.formants[f].x, kVowelSharpness);
        }
        if (const float loudness = noise.next(); loudness > 0) {
            sample += loudness * hiss.next(random.range(-1.0f, 1.0f), pitch * instrument.noise.y, instrument.noise.z);
        }

        // Squared below: halfway through the release a quarter of the loudness is left.
        const float left = std::min(static_cast<float>(samples.size() - i) * kSampleTime / instrument.release, 1.0f);
        if (instrument.tremolo.y > 0) sample *= 1 + instrument.tremolo.y * sine(time * instrument.tremolo.x);
        samples[i] = sample * std::min(time / instrument.attack, 1.0f) * left * left;
    }
    return samples;
}

void addEcho(std::vector<float>& mix, const Recipe& recipe) {
    // Each echo is taken from this copy; reading the mix would echo the earlier echoes too.
    const std::vector<float> dry = mix;
    float loudness = recipe.echo;
    for (const float delay : {0.071f, 0.127f, 0.211f, 0.307f, 0.433f, 0.563f}) {
        // A loop can be shorter than the delay: in one of 0.4 seconds, the echo at 0.433 starts at
        // 0.033.
        std::size_t to = samplesIn(delay) % mix.size();
        float muffled = 0;
        for (const float sample : dry) {
            // Moves a quarter of the way to each sample, which dulls the high tones.
            muffled += 0.25f * (sample - muffled);
            mix[to] += loudness * muffled;
            if (++to < mix.size()) continue;
            if (!recipe.loop) break;
            to = 0;
        }
        // The sign alternates as the echoes weaken: 0.5, -0.34, 0.23.
        loudness *= -0.68f;
    }
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe) {
    // At least one sample, since positions are taken modulo this size here and in the mixer's
    // loops.
    std::vector<float> mix(std::max<std::size_t>(samplesIn(recipe.length), 1));

    // A tune plays few different notes many times.
    std::map<std::tuple<const Instrument*, std::size_t, float, float>, std::vector<float>> rendered;
    for (const Note& note : recipe.notes) {
        // Volume is not part of the key, so soft and loud repeats share one rendering and are
        // scaled as they are added.
        auto& samples = rendered[{note.instrument.get(), samplesIn(note.length), note.pitch, note.endPitch}];
        if (samples.empty()) samples = renderNote(note);
        std::size_t to = samplesIn(note.start) % mix.size();
        for (const float sample : samples) {
            mix[to] += sample * note.volume;
            if (++to == mix.size()) to = 0;
        }
    }
    if (recipe.echo > 0) addEcho(mix, recipe);

    // Starts above zero so that a silent mix does not divide by zero.
    float peak = 1e-6f;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    for (float& sample : mix) sample *= recipe.level / peak;
    return mix;
}

}  // namespace platform
