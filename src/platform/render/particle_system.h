#pragma once

// Particles are not simulated. Where a particle is and how it looks follows from its number and the time since the
// effect began, and is worked out when a frame is drawn. So an effect costs the room nothing, and looks right however
// many frames went by undrawn. Only a trail needs a memory: of where its node has lately been.

#include <vector>

#include "platform/render/renderer.h"

namespace platform {

struct Emitter;
struct ParticleEffect;

/// Plays `particles/<name>.json` at its node, from the start each time it goes live. The node's scale scales it.
class ParticleSystem : public Renderer {
public:
    /// Throws an Error when there is no such effect.
    void setEffect(const std::string& name);
    void restart();

    /// Whether it has, or will have, particles.
    bool isAlive() const;
    /// The same for this system and all those below its node.
    bool isAliveWithChildren() const;

    void collect(DrawList& list) override;
    void configure(Fields& fields) override;
    void onEnable() override;
    void update() override;

private:
    struct Footprint {
        float time;
        Vec3 place;
    };

    float age() const;
    void collectEmitter(DrawList& list, const Emitter& emitter, std::uint32_t seed) const;
    Vec3 placeAtAge(float when) const;

    std::shared_ptr<const ParticleEffect> effect_;
    /// Starts as if it had been playing for so long.
    float headStart_ = 0;
    float startedAt_ = 0;
    std::uint32_t seed_ = 0;
    std::vector<Footprint> footprints_;
};

}  // namespace platform
