/*
 * Takes the surfaces that have a mesh one after another: matching agents join, the crowd steps
 * their walkers together, and only then do the nodes move.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "platform/scene/world.h"

namespace platform {

Navigation& navigation() {
    return world().service<Navigation>();
}

void Navigation::remove(NavSurface& surface) {
    std::erase(surfaces_, &surface);
    // Their places name polygons of the mesh that is going.
    for (NavAgent* agent : agents_) agent->leftAt_.reset();
}

void Navigation::run(Phase phase) {
    if (phase != Phase::Agents) return;
    for (const NavSurface* surface : surfaces_) {
        if (surface->mesh()) move(*surface, world().clock().delta());
    }
}

void Navigation::move(const NavSurface& surface, float seconds) {
    moving_.clear();
    walkers_.clear();
    for (NavAgent* agent : agents_) {
        // The name is compared first, so an agent looks for its place only on a surface it names.
        // One that cannot join sits out this frame and tries again in the next.
        if (agent->surface_ != surface.name() || !agent->join(*surface.mesh())) continue;
        moving_.push_back(agent);
        walkers_.push_back(&agent->walker_);
    }
    crowd_.step(*surface.mesh(), walkers_, seconds);
    for (NavAgent* agent : moving_) agent->moveNode(seconds);
}

}  // namespace platform
