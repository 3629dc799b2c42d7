#pragma once

#include <optional>
#include <vector>

#include "platform/render/palette.h"

namespace platform {

/// One stream or burst of like particles. A Vec2 is a range to pick from for each particle, and a list is spread over
/// a particle's life. docs/models.md describes the fields.
struct Emitter {
    enum class Shape { Puff, Glow, Star, Ring, Plus, Streak, Leaf };

    /// Of the last particle, or infinity for a stream that has no end.
    float endOfLife() const;

    Shape shape = Shape::Puff;
    /// Drawn in place of the shape.
    std::string model;
    /// The model looks at the camera.
    bool facing = false;
    bool onGround = false;
    /// A shape is drawn this much nearer to the camera, clear of the body that it is born in.
    float nearer = 0;
    float glow = 0;

    /// A burst has `count` particles, born over `duration`. A stream has `rate` a second, for `duration` or for ever.
    int count = 1;
    float rate = 0;
    float duration = 0;
    float delay = 0;
    Vec2 life{0.5f};

    Vec3 at{0};
    Vec2 radius{0};
    /// The size of a box to be born in.
    Vec3 box{0};
    Vec2 speed{0};
    Vec2 rise{0};
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    float swirl = 0;
    Vec2 spin{0};
    /// The height below which nothing falls.
    std::optional<float> floor;
    /// Particles stay where they were born when the node moves on.
    bool trail = false;

    std::vector<float> sizes{1};
    Vec2 scale{1};
    std::vector<Paint> paints{Paint{}};
    std::vector<float> opacities{1};
};

/// `particles/<name>.json`: emitters that play together.
struct ParticleEffect {
    static ParticleEffect load(Assets& assets, const std::string& name);

    std::vector<Emitter> emitters;
    float endOfLife = 0;
    /// The longest life of a particle that trails; 0 when none does.
    float trailSeconds = 0;
};

}  // namespace platform
