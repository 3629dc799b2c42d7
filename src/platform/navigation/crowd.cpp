/*
 * Moves a list of walkers one time step over a NavMesh. `step` first records positions and
 * neighbour lists, then works out each new velocity from the route, the braking and the steering,
 * and only then moves anyone. The index in the walker list ties `discs_`, `neighbours_` and
 * `velocities_` together, so the list must stay the same throughout a step. The pushes use the
 * recorded discs too, so walkers that have already moved do not affect those that follow.
 */
#include "platform/navigation/crowd.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A route is planned again at this age, or sooner if the destination has moved by more than
// `kRerouteDistance`.
constexpr float kRouteSeconds = 0.3f;
constexpr float kRerouteDistance = 0.75f;
constexpr float kCornerReach = 0.1f;
// Serves as the distance that counts as arrived and as the smallest overlap worth easing.
constexpr float kArrived = 1e-3f;

constexpr float kLookAhead = 1.2f;                 // The gap at which a neighbour starts to matter.
constexpr float kMaxDetour = glm::radians(100.f);  // Boxed in more than this, a walker presses straight on.
// The extra turn a walker accepts before it changes sides.
constexpr float kSideLoyalty = glm::radians(50.f);
constexpr float kLeastClosingShare = 0.3f;  // Of its own speed; those who walk along with it are not in the way.
constexpr float kPressingShare = 0.25f;

constexpr float kDriftShare = 0.6f;    // Of its speed.
constexpr float kSeparationRate = 14;  // The share of an overlap undone per second.
constexpr float kPriorityLead = 10;

Vec2 flat(const Vec3& v) {
    return {v.x, v.z};
}

Vec2 limited(const Vec2& v, float most) {
    const float length = glm::length(v);
    return length > most ? v * (most / length) : v;
}

// The destination must be set. If the mesh has no place near it, the route is left empty and the
// walker halts until the next planning.
void followRoute(const NavMesh& mesh, Walker& walker, float seconds) {
    const Vec3& destination = *walker.destination;
    walker.routeLife -= seconds;
    if (walker.routeLife <= 0 || glm::distance(destination, walker.routedTo) > kRerouteDistance) {
        const auto end = mesh.nearest(destination);
        walker.route = end ? mesh.route(walker.place, *end) : std::vector<Vec3>{};
        walker.routeLife = kRouteSeconds;
        walker.routedTo = destination;
    }
    // The last corner is never removed, so arriving is left to `wantedVelocity` and its stopping
    // distance.
    while (walker.route.size() > 1 &&
           glm::distance(flat(walker.route.front()), flat(walker.place.point)) < kCornerReach) {
        walker.route.erase(walker.route.begin());
    }
}

Vec2 wantedVelocity(const Walker& walker, const Vec2& toCorner, float seconds) {
    const float distance = glm::length(toCorner);
    const bool isLast = walker.route.size() == 1;
    const float left = distance - (isLast ? walker.stoppingDistance : 0);
    // Also keeps `distance` above zero for the division below.
    if (left < kArrived) return Vec2(0);

    // No faster than would reach the corner within this step, so that it is not overshot.
    float speed = std::min(walker.speed, left / seconds);
    // Slows down towards the goal. With 0.4 left and an acceleration of 10 the speed is at most 2,
    // and braking from that takes 0.2, half of what is left.
    if (isLast) speed = std::min(speed, std::sqrt(left) * std::sqrt(walker.acceleration));
    return toCorner * (speed / distance);
}

}  // namespace

void Crowd::step(const NavMesh& mesh, std::span<Walker* const> walkers, float seconds) {
    // `wantedVelocity` divides by the time.
    if (seconds <= 0) return;
    findNeighbours(walkers);

    // All decide on the same picture before anyone moves.
    velocities_.clear();
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        Walker& walker = *walkers[i];
        Vec2 wanted(0);
        if (walker.isStopped || !walker.destination) {
            // Makes the first step after a halt plan a new route.
            walker.routeLife = 0;
        } else if (followRoute(mesh, walker, seconds); !walker.route.empty()) {
            const Vec2 toCorner = flat(walker.route.front() - walker.place.point);
            wanted = steer(i, wantedVelocity(walker, toCorner, seconds), toCorner, walkers);
        }
        // A halted walker brakes within its acceleration too, as its wanted velocity is zero. At
        // 10 and a step of 0.02 the velocity changes by at most 0.2.
        velocities_.push_back(walker.velocity + limited(wanted - walker.velocity, walker.acceleration * seconds));
    }

    // Capped so that a long step does not undo more than the whole overlap. A step of 0.02 undoes
    // 0.28 of it.
    const float easing = std::min(1.f, kSeparationRate * seconds);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        Walker& walker = *walkers[i];
        walker.velocity = velocities_[i];
        // Pays off part of the drift and keeps the rest for later steps.
        const Vec2 drift = limited(walker.drift, kDriftShare * walker.speed * seconds);
        walker.drift -= drift;
        const Vec2 move = walker.velocity * seconds + drift + pushOn(i, walkers) * easing;
        if (move != Vec2(0)) walker.place = mesh.slide(walker.place, walker.place.point + Vec3(move.x, 0, move.y));
    }
}

void Crowd::findNeighbours(std::span<Walker* const> walkers) {
    discs_.clear();
    for (const Walker* walker : walkers) discs_.push_back({flat(walker->place.point), walker->radius});
    neighbours_.resize(walkers.size());
    // Clearing the lists one by one keeps their memory.
    for (auto& list : neighbours_) list.clear();

    for (std::size_t i = 0; i < discs_.size(); ++i) {
        const Disc disc = discs_[i];
        // Each pair is tested once and entered in both lists. Two of radius 0.5 are neighbours
        // when less than 2.2 apart.
        for (std::size_t j = i + 1; j < discs_.size(); ++j) {
            const float x = discs_[j].centre.x - disc.centre.x, z = discs_[j].centre.y - disc.centre.y;
            const float reach = disc.radius + discs_[j].radius + kLookAhead;
            if (x * x + z * z >= reach * reach) continue;
            neighbours_[i].push_back(j);
            neighbours_[j].push_back(i);
        }
    }
}

Vec2 Crowd::steer(std::size_t self, const Vec2& wanted, const Vec2& toCorner, std::span<Walker* const> walkers) {
    const float speed = glm::length(wanted);
    if (speed == 0) return wanted;
    Walker& walker = *walkers[self];
    const Vec2 ahead = wanted / speed, left(-ahead.y, ahead.x);

    fans_.clear();
    for (const std::size_t index : neighbours_[self]) {
        const Walker& other = *walkers[index];
        const Vec2 offset = discs_[index].centre - discs_[self].centre;
        const float distance = glm::length(offset), reach = walker.radius + other.radius;
        // A neighbour standing on the corner itself is not avoided, or the walker could never
        // close in on it.
        const bool isGoal = glm::distance(offset, toCorner) < other.radius;
        const bool isBeyond = distance - reach > glm::length(toCorner);
        // At a wanted speed of 3, a neighbour moving ahead at 2.5 is closed in on at 0.5, below
        // the limit of 0.9, and is ignored.
        const bool keepsPace = speed - glm::dot(other.velocity, ahead) < kLeastClosingShare * speed;
        if (isGoal || isBeyond || keepsPace || distance == 0 || glm::dot(offset, ahead) < -reach / 2) continue;

        const float middle = std::atan2(glm::dot(offset, left), glm::dot(offset, ahead));
        // Half the angle that a disc of both radii together covers. At a reach of 1 and a distance
        // of 2 that is 30 degrees; for an overlap it is capped at 90.
        const float half = std::asin(std::min(1.f, reach / distance));
        fans_.push_back({middle - half, middle + half});
    }

    const float toLeft = freeAngle(1), toRight = freeAngle(-1);
    // After a turn to the left, 60 degrees left counts as 10 and beats 30 degrees right. Once the
    // way is clear the detour becomes 0 and the preference is gone.
    const float loyalty = walker.detour == 0 ? 0 : std::copysign(kSideLoyalty, walker.detour);
    walker.detour = toLeft - loyalty < -toRight ? toLeft : toRight;
    if (std::abs(walker.detour) > kMaxDetour) return wanted * kPressingShare;
    return (ahead * std::cos(walker.detour) + left * std::sin(walker.detour)) * speed;
}

/// The smallest turn to one side (1 left, -1 right) that leaves every fan.
float Crowd::freeAngle(float side) const {
    float angle = 0;
    // Leaving one fan may lead into another, so the search repeats until a pass changes nothing.
    // To the left, fans of -10 to 20 and 15 to 40 degrees give 20, then 40. An edge counts as
    // free.
    for (bool hasTurned = true; hasTurned;) {
        hasTurned = false;
        for (const Fan& fan : fans_) {
            if (angle <= fan.from || angle >= fan.to) continue;
            angle = side > 0 ? fan.to : fan.from;
            hasTurned = true;
        }
    }
    return angle;
}

Vec2 Crowd::pushOn(std::size_t self, std::span<Walker* const> walkers) const {
    Vec2 push(0);
    for (const std::size_t index : neighbours_[self]) {
        const Vec2 away = discs_[self].centre - discs_[index].centre;
        const float distance = glm::length(away);
        const float overlap = discs_[self].radius + discs_[index].radius - distance;
        if (overlap < kArrived) continue;

        const float lead = static_cast<float>(walkers[index]->priority - walkers[self]->priority);
        // Equal priorities give way by half each, and the two shares add up to one. A walker whose
        // number is lower by 5 takes 0.25 and the other 0.75.
        const float share = std::clamp(0.5f - 0.5f * lead / kPriorityLead, 0.f, 1.f);
        // Two on the very same spot part along a line that differs from pair to pair.
        const float turn = static_cast<float>(self + index);
        // Both compute the same line, and the opposite signs send them apart.
        const Vec2 direction =
            distance > 0 ? away / distance : Vec2(std::cos(turn), std::sin(turn)) * (self < index ? 1.f : -1.f);
        push += direction * (overlap * share);
    }
    // Keeps a walker in a dense group from being thrown further than its own radius.
    return limited(push, discs_[self].radius);
}

}  // namespace platform
