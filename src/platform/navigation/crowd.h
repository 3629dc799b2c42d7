#pragma once

// How agents get where they are going without walking through each other.
//
// Each step, every walker heads for the next corner of its route. Neighbours it is closing in on each hide a fan of
// directions; it takes the nearest direction outside all fans, and keeps to the side it chose, so a group flows round
// a fight and surrounds it. Whatever still overlaps is then eased apart, the less important walker giving more way.
// Every move slides along the mesh, so nobody is shoved off a cliff. Nothing is random, and only list order counts.

#include <optional>
#include <span>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace platform {

struct Walker {
    float radius = 0.5f;
    float speed = 3.5f;
    float acceleration = 10;
    float stoppingDistance = 0;
    /// The lower number holds its ground: a lead of ten or more is never pushed.
    int priority = 50;

    bool isStopped = false;
    std::optional<Vec3> destination;

    NavMesh::Place place;
    Vec2 velocity{0};  ///< On the ground plan: x and z.
    Vec2 drift{0};     ///< A way still to be made good on top of its own walking.

    std::vector<Vec3> route;  ///< The corners still ahead.
    Vec3 routedTo{0};
    float routeLife = 0;  ///< Seconds until the route is planned again.
    float detour = 0;     ///< Radians that it last turned aside by.
};

class Crowd {
public:
    void step(const NavMesh& mesh, std::span<Walker* const> walkers, float seconds);

private:
    /// The directions that one neighbour blocks, as angles from the wanted direction.
    struct Fan {
        float from, to;
    };

    /// A walker on the ground plan, as it stood when the step began.
    struct Disc {
        Vec2 centre;
        float radius;
    };

    Vec2 steer(std::size_t self, const Vec2& wanted, const Vec2& toCorner, std::span<Walker* const> walkers);
    float freeAngle(float side) const;
    void findNeighbours(std::span<Walker* const> walkers);
    Vec2 pushOn(std::size_t self, std::span<Walker* const> walkers) const;

    // Working space, kept between steps to spare the allocations.
    std::vector<Disc> discs_;
    std::vector<std::vector<std::size_t>> neighbours_;
    std::vector<Fan> fans_;
    std::vector<Vec2> velocities_;
};

}  // namespace platform
