#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Assets;

constexpr int kSampleRate = 44100;

/// A timbre: a few ringing partials, a buzz shaped into a vowel and a band of noise, under one envelope.
struct Instrument {
    /// The file of that name below `instruments/`.
    static Instrument load(Assets& assets, const std::string& name);

    /// Each is (multiple of the pitch, loudness, seconds in which it fades; 0 holds).
    std::vector<Vec3> partials;
    /// The resonances of a throat, each (hertz, loudness).
    std::vector<Vec2> formants;
    /// (loudness, centre as a multiple of the pitch, sharpness, seconds in which it fades; 0 holds).
    Vec4 noise{0};
    /// The pitch starts at this multiple and settles in so many seconds.
    Vec2 sweep{1, 0.05f};
    /// (hertz, depth) of a wobble in pitch and of one in loudness.
    Vec2 vibrato{0};
    Vec2 tremolo{0};
    float attack = 0.004f;
    float release = 0.04f;
};

struct Note {
    std::shared_ptr<const Instrument> instrument;
    /// Seconds. The instrument's release follows the length.
    float start = 0;
    float length = 0;
    /// Hertz; the note glides from one to the other.
    float pitch = 0;
    float endPitch = 0;
    float volume = 1;
};

/// What a sound is made of. docs/content.md has the format.
struct Recipe {
    static Recipe load(Assets& assets, const std::string& name);

    std::vector<Note> notes;
    float length = 0;
    /// The loudest sample.
    float level = 0.5f;
    /// How much of an open valley's echo is mixed in.
    float echo = 0;
    /// What rings past the end of a loop wraps round to its start, so that it repeats without a seam.
    bool loop = false;
};

}  // namespace platform
