/*
 * Reads instruments and sounds from JSON and flattens them into one list of timed notes.
 * `Recipe::load` turns explicit rows into notes with `parseNote` and repeating scores with
 * `parseVoice`, and both kinds end up in the same list. A looping sound states its length, which
 * the scores need before they are parsed; for any other sound the length is worked out from the
 * finished list.
 */
#include "platform/audio/recipe.h"

#include <cmath>
#include <sstream>

#include "platform/assets/named_file.h"
#include "platform/core/error.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

// Must stay above the longest delay in `addEcho`, 0.563 seconds, or the last echo would be cut
// off.
constexpr float kEchoTail = 0.6f;

/// Reads the named file of a folder strictly.
template <class Read>
void readFile(Assets& assets, std::string_view folder, const std::string& name, Read&& read) {
    readNamedFile(assets, folder, name, [&](const Json& file) {
        Fields fields(file);
        read(fields);
        // Has to follow `read`, since a key counts as unknown until it has been taken.
        fields.rejectUnread();
    });
}

/// Hertz, from a number or a name such as "A4", "F#3" or "Bb5".
float parsePitch(const Json& pitch) {
    if (pitch.asFloat() > 0) return pitch.asFloat();
    const std::string name = pitch.asString();
    // A letter's place in this string is its number of semitones above C: D is 2, F is 5 and A is
    // 9.
    const std::size_t letter = name.size() < 2 ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(name[0]);
    if (letter == std::string::npos || !std::isdigit(name.back())) throw Error("{} is not a pitch", pitch.dump());
    // "A4" gives 9 + 48 = 57, hence 440 Hz; "Bb5" gives 11 - 1 + 60 = 70, 13 semitones higher,
    // about 932 Hz.
    const int semitone = static_cast<int>(letter) + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '0');
    constexpr int kA4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

/// [instrument, start, length, pitch or [from, to], volume?]
Note parseNote(Assets& assets, const Json& row) {
    const Json& pitch = row[3];
    if (row[1].asFloat(-1) < 0 || row[2].asFloat() <= 0) throw Error("{} needs a start and a length", row.dump());
    return {assets.load<Instrument>(row[0].asString()),
            row[1].asFloat(),
            row[2].asFloat(),
            parsePitch(pitch.isArray() ? pitch[0] : pitch),
            parsePitch(pitch.isArray() ? pitch[1] : pitch),
            row[4].asFloat(1)};
}

/// One instrument's score, played again and again until `length`.
void parseVoice(Assets& assets, const Json& voice, float length, float step, std::vector<Note>& notes) {
    Fields fields(voice);
    const auto instrument = assets.load<Instrument>(fields.take("instrument").asString());
    const float volume = fields.take("volume").asFloat(1);
    const float ring = fields.take("ring").asFloat();
    std::vector<std::string> lines;
    fields.read("score", lines);
    fields.rejectUnread();

    std::vector<std::string> marks;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word != "|") marks.push_back(word);
        }
    }
    // The modulo below needs at least one mark, and a leading "-" would have no note to hold.
    if (marks.empty() || marks[0] == "-") throw Error("a score starts with a note or a rest");

    // Eight seconds in steps of 0.25 make 32 steps: a score of 8 marks is played four times, one
    // of 12 marks is cut off during its third round. Rounding keeps an inexact quotient from
    // losing the last step.
    for (long i = 0; i < std::lround(length / step); ++i) {
        const std::string& mark = marks[i % marks.size()];
        // With steps of 0.25, "A4 - ." sounds for 0.5 seconds plus the ring, then rests.
        if (mark == "-" && !notes.empty()) notes.back().length += step;
        if (mark == "-" || mark == ".") continue;
        const bool soft = mark.ends_with('\'');
        // `soft` counts as 1 here, which strips the closing apostrophe.
        const float pitch = parsePitch(mark.substr(0, mark.size() - soft));
        notes.push_back(
            {instrument, static_cast<float>(i) * step, step + ring, pitch, pitch, soft ? volume / 2 : volume});
    }
}

}  // namespace

Instrument Instrument::load(Assets& assets, const std::string& name) {
    Instrument instrument;
    readFile(assets, "instruments", name, [&](Fields& fields) {
        fields.read("partials", instrument.partials);
        fields.read("formants", instrument.formants);
        fields.read("noise", instrument.noise);
        fields.read("sweep", instrument.sweep);
        fields.read("vibrato", instrument.vibrato);
        fields.read("tremolo", instrument.tremolo);
        fields.read("attack", instrument.attack);
        fields.read("release", instrument.release);
    });
    return instrument;
}

Recipe Recipe::load(Assets& assets, const std::string& name) {
    Recipe recipe;
    readFile(assets, "sounds", name, [&](Fields& fields) {
        fields.read("level", recipe.level);
        fields.read("echo", recipe.echo);
        // The value of "loop" is the length in seconds, and its presence alone makes the sound
        // loop.
        recipe.loop = fields.read("loop", recipe.length);
        for (const Json& row : fields.take("notes").items()) recipe.notes.push_back(parseNote(assets, row));
        const float step = fields.take("step").asFloat();
        for (const Json& voice : fields.take("voices").items()) {
            if (step <= 0 || !recipe.loop) fields.reject("voices", "need a \"step\" and a \"loop\"");
            parseVoice(assets, voice, recipe.length, step, recipe.notes);
        }
        if (recipe.notes.empty()) throw Error("there is nothing to play");
    });
    if (recipe.loop) return recipe;

    for (const Note& note : recipe.notes) {
        // A note that starts at 1, lasts 0.5 and has a release of 0.04 needs 1.54 seconds; an echo
        // makes that 2.14.
        recipe.length = std::max(recipe.length, note.start + note.length + note.instrument->release);
    }
    if (recipe.echo > 0) recipe.length += kEchoTail;
    return recipe;
}

}  // namespace platform
