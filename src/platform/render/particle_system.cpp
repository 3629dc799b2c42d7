/*
 * Plays an effect by working out, for each frame, which particles are alive now and handing them
 * to a painter. restart sets the start time and the seed; collect goes through the emitters, and
 * collectEmitter through the numbers of the particles that may still live. update records where
 * the node has been, which placeAtAge reads back for emitters that leave a trail. Footprint times
 * and age() count from the same start.
 */
#include "platform/render/particle_system.h"

#include "platform/assets/assets.h"
#include "platform/render/noise.h"
#include "platform/render/particle.h"
#include "platform/render/stage.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {

// Does not restart: the new effect is shown at the age already reached.
void ParticleSystem::setEffect(const std::string& name) {
    effect_ = world().assets().load<ParticleEffect>(name);
}

void ParticleSystem::restart() {
    // With a clock at 10 and a head start of 2, the start is put at 8 and the age is 2 at once.
    startedAt_ = world().clock().now() - headStart_;
    // The counter is shared through the Stage, so each restart gets a fresh number to scramble.
    seed_ = scramble(++world().service<Stage>().effectsStarted);
    // Old footprints are timed from the former start and would mislead placeAtAge.
    footprints_.clear();
}

float ParticleSystem::age() const {
    return world().clock().now() - startedAt_;
}

bool ParticleSystem::isAlive() const {
    return isLive() && effect_ && age() < effect_->endOfLife;
}

bool ParticleSystem::isAliveWithChildren() const {
    return std::ranges::any_of(node().getAllBelow<ParticleSystem>(), [](auto& system) { return system->isAlive(); });
}

void ParticleSystem::configure(Fields& fields) {
    Renderer::configure(fields);
    if (std::string name; fields.read("effect", name)) setEffect(name);
    fields.read("headStart", headStart_);
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    restart();
}

void ParticleSystem::update() {
    if (!effect_ || effect_->trailSeconds <= 0) return;
    const float now = age();
    std::erase_if(footprints_, [&](const Footprint& old) { return old.time < now - effect_->trailSeconds; });
    // Added at the end with rising times, which keeps the list sorted for the search in
    // placeAtAge.
    footprints_.push_back({now, node().position()});
}

Vec3 ParticleSystem::placeAtAge(float when) const {
    const auto after = std::ranges::upper_bound(footprints_, when, {}, &Footprint::time);
    // Nothing recorded after that moment, or nothing at all, so the node's present position is the
    // nearest known.
    if (after == footprints_.end()) return node().position();
    if (after == footprints_.begin()) return after->place;
    const Footprint& before = *std::prev(after);
    // With footprints at 1.0 and 1.2, a moment of 1.05 lies a quarter of the way between. The
    // search puts the later one strictly after the moment, so the divisor is above 0.
    return glm::mix(before.place, after->place, (when - before.time) / (after->time - before.time));
}

void ParticleSystem::collect(DrawList& list) {
    if (!isAlive() || shownTint().a <= 0) return;
    std::uint32_t seed = seed_;
    // Each emitter's seed follows from the one before, starting from seed_, so the emitters differ
    // while every frame repeats the same seeds.
    for (const Emitter& emitter : effect_->emitters) collectEmitter(list, emitter, seed = scramble(seed + 1));
}

void ParticleSystem::collectEmitter(DrawList& list, const Emitter& emitter, std::uint32_t seed) const {
    const float now = age() - emitter.delay;
    const bool isStream = emitter.rate > 0;
    // A burst of 10 over 1 second has births at 0, 0.1 and so on up to 0.9; without a duration
    // they all come at 0.
    const float interval = isStream ? 1 / emitter.rate : emitter.duration / static_cast<float>(emitter.count);
    // Skips those that must be over. At 10 seconds with a rate of 5 and lives of up to 2, it
    // starts at number 40, born at 8.
    const int oldest = isStream ? std::max(0, static_cast<int>((now - emitter.life.y) * emitter.rate)) : 0;
    const ParticlePainter painter(list, emitter, material().side, shownTint());
    for (int number = oldest; isStream || number < emitter.count; ++number) {
        const float born = interval * static_cast<float>(number);
        // Births rise with the number, so no later one can qualify either. This is also what ends
        // the loop for a stream, and what shows nothing during the delay, when now is negative.
        if (born > now || (emitter.duration > 0 && born > emitter.duration)) break;
        const Particle particle(emitter, seed, number, now - born);
        // Lives differ, so a later particle may still be there when this one has gone.
        if (particle.life >= 1) continue;
        Mat4 toWorld = node().worldMatrix();
        // Only the position is taken from the past; rotation and scale are the node's present
        // ones. Adding the delay turns the emitter's time back into the system's.
        if (emitter.trail) toWorld[3] = Vec4(placeAtAge(born + emitter.delay), 1);
        painter.paint(particle, toWorld);
    }
}

}  // namespace platform
