#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/particle_effect.h"

namespace platform {

/// One particle at one moment, in the space of its system's node.
struct Particle {
    Particle(const Emitter& emitter, std::uint32_t seed, int number, float age);

    /// How much of its life is over; 1 or more once it has gone.
    float life = 0;
    Vec3 place{0};
    Vec3 velocity{0};
    /// Its width.
    float size = 0;
    /// Degrees: the way it left the centre, and how far it has spun.
    float heading = 0;
    float turn = 0;
};

/// Adds the particles of one emitter to a frame.
class ParticlePainter {
public:
    ParticlePainter(DrawList& list, const Emitter& emitter, const Vec3& side, const Color& tint);

    void paint(const Particle& particle, const Mat4& toWorld) const;

private:
    FlatBatch::Frame frameOf(const Particle& particle, const Mat4& toWorld, float radius) const;
    void paintModel(const Particle& particle, const Mat4& toWorld, const Color& colour) const;

    DrawList& list_;
    const Emitter& emitter_;
    Vec3 side_;
    Color tint_;
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace platform
