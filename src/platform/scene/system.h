#pragma once

namespace platform {

/// The places in a frame at which the platform's modules do their work, in order. World::step has the whole frame.
enum class Phase {
    Receive,    ///< network and HTTP in
    Input,      ///< pointer events
    Contacts,   ///< after the fixed callbacks of each fixed step
    Agents,     ///< after updates and timed work
    Animation,  ///< animators, particles
    Layout,
    Send,  ///< network out, after destruction
};

/// A service that takes part in every frame from the moment the world first makes it.
class System {
public:
    virtual ~System() = default;
    virtual void run(Phase phase) = 0;
};

}  // namespace platform
