/*
 * Reads a particle effect from its JSON file into emitters, checking the values that later
 * arithmetic relies on. ParticleEffect::load reads the palette first, because the emitters'
 * colours are looked up in it, then adds the emitters one by one and gathers from them how long
 * the effect lasts and how long a trail must be remembered. Each emitter starts from its defaults,
 * and fields left unread at the end are rejected.
 */
#include "platform/render/particle_effect.h"

#include <limits>

#include "platform/assets/named_file.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

/// One value, or a list of them.
std::span<const Json> oneOrMore(const Json& value) {
    // A single value is viewed in place as a list of one, so it must outlive the span.
    return value.isArray() ? value.items() : std::span(&value, 1);
}

// A plain number becomes a list of one. An empty list is rejected because the blend over a
// particle's life needs at least one value.
void readOverLife(Fields& fields, std::string_view key, std::vector<float>& values) {
    if (fields.take(key).isNumber()) {
        values = {fields.take(key).asFloat()};
    } else if (fields.read(key, values) && values.empty()) {
        fields.reject(key, "is empty");
    }
}

void readLooks(Fields& fields, const Palette& palette, Emitter& emitter) {
    // The names stand in the order of Emitter::Shape.
    fields.read("shape", emitter.shape, {"puff", "glow", "star", "ring", "plus", "streak", "leaf"});
    fields.read("model", emitter.model);
    fields.read("facing", emitter.facing);
    fields.read("onGround", emitter.onGround);
    fields.read("nearer", emitter.nearer);
    fields.read("glow", emitter.glow);
    fields.read("scale", emitter.scale);
    readOverLife(fields, "size", emitter.sizes);
    readOverLife(fields, "opacity", emitter.opacities);
    if (!fields.has("color")) return;
    // The default paint is removed only when colours are given; otherwise it would stay as the
    // first of them.
    emitter.paints.clear();
    for (const Json& colour : oneOrMore(fields.take("color"))) emitter.paints.push_back(palette.paint(colour));
    if (emitter.paints.empty()) fields.reject("color", "is empty");
}

void readMotion(Fields& fields, Emitter& emitter) {
    fields.read("at", emitter.at);
    fields.read("radius", emitter.radius);
    fields.read("box", emitter.box);
    fields.read("speed", emitter.speed);
    fields.read("rise", emitter.rise);
    fields.read("velocity", emitter.velocity);
    fields.read("gravity", emitter.gravity);
    fields.read("drag", emitter.drag);
    fields.read("swirl", emitter.swirl);
    fields.read("spin", emitter.spin);
    // Set only when the field is there, so a floor at height 0 differs from no floor.
    if (float floor = 0; fields.read("floor", floor)) emitter.floor = floor;
    fields.read("trail", emitter.trail);
}

Emitter readEmitter(const Json& values, const Palette& palette) {
    Fields fields(values);
    Emitter emitter;
    fields.read("count", emitter.count);
    fields.read("rate", emitter.rate);
    fields.read("duration", emitter.duration);
    fields.read("delay", emitter.delay);
    fields.read("life", emitter.life);
    // A particle's age is divided by a pick from this range, so it must stay above 0. Equal ends
    // are allowed.
    if (emitter.life.x <= 0 || emitter.life.y < emitter.life.x) fields.reject("life", "must be a rising range above 0");
    readMotion(fields, emitter);
    readLooks(fields, palette, emitter);
    fields.rejectUnread();
    return emitter;
}

}  // namespace

float Emitter::endOfLife() const {
    // The last particle may be born at the very end and live the longest: a delay of 0.2, a
    // duration of 1 and a life of up to 0.8 make 2 seconds.
    return rate > 0 && duration <= 0 ? std::numeric_limits<float>::infinity() : delay + duration + life.y;
}

ParticleEffect ParticleEffect::load(Assets& assets, const std::string& name) {
    return readNamedFile(assets, "particles", name, [&](const Json& content) {
        Fields fields(content);
        Palette palette;
        palette.add(assets, fields.take("palette"));
        ParticleEffect effect;
        for (const Json& values : fields.take("emitters").items()) {
            try {
                const Emitter& emitter = effect.emitters.emplace_back(readEmitter(values, palette));
                effect.endOfLife = std::max(effect.endOfLife, emitter.endOfLife());
                // A particle needs its birthplace for as long as it lives, so the longest life
                // sets how far back to remember.
                if (emitter.trail) effect.trailSeconds = std::max(effect.trailSeconds, emitter.life.y);
            } catch (const Error& failure) {
                // The emitter is read before it is added, so a failure on the third finds two in
                // the list and is reported as emitter 3.
                throw Error("emitter {}: {}", effect.emitters.size() + 1, failure.what());
            }
        }
        fields.rejectUnread();
        return effect;
    });
}

}  // namespace platform
