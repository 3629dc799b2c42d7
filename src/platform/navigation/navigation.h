#pragma once

#include <vector>

#include "platform/navigation/crowd.h"
#include "platform/scene/system.h"

namespace platform {

class NavAgent;
class NavSurface;

/// Moves every enabled agent once a frame, surface by surface, in the order in which they were enabled.
class Navigation : public System {
public:
    void add(NavSurface& surface) { surfaces_.push_back(&surface); }
    void remove(NavSurface& surface);
    void add(NavAgent& agent) { agents_.push_back(&agent); }
    void remove(NavAgent& agent) { std::erase(agents_, &agent); }

    void run(Phase phase) override;

private:
    void move(const NavSurface& surface, float seconds);

    std::vector<NavSurface*> surfaces_;
    std::vector<NavAgent*> agents_;
    Crowd crowd_;

    // Working space, kept between frames to spare the allocations.
    std::vector<NavAgent*> moving_;
    std::vector<Walker*> walkers_;
};

/// The current world's.
Navigation& navigation();

}  // namespace platform
