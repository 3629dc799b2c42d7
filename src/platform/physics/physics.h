#pragma once

// Rays and contacts among the colliders that are switched on.
//
// After each fixed step every trigger volume is compared with the groups it senses, and the differences from the step
// before are reported: volume by volume in the order they were switched on, first who left, then who came, each in
// that same order. So a volume that is made or switched on inside another meets it at the next step. A collider that
// is switched off leaves all volumes (and comes anew, however briefly it was off); one that is destroyed just vanishes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/system.h"

namespace platform {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The mask of one layer, given as a number or as an enumeration's member.
template <class Layer>
constexpr LayerMask layerMask(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

struct RayHit {
    Vec3 point;
    float distance = 0;
    NodeRef node;  ///< The node that carries the collider.
};

class Physics : public System {
public:
    /// The nearest collider of those layers that the ray enters. A ray does not hit what it starts inside.
    std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask layers = kAllLayers) const;
    /// One hit for each collider entered, nearest first.
    std::vector<RayHit> raycastAll(const Ray& ray, float length, LayerMask layers = kAllLayers) const;
    /// Straight down from `raise` above a point.
    std::optional<RayHit> raycastDown(const Vec3& point, float raise, float length, LayerMask layers) const;

    std::vector<const Collider*> collidersOn(LayerMask layers) const;

    void run(Phase phase) override;

private:
    friend class Collider;

    /// A switched-on collider, with what each step reads of it kept at hand: reading that from the collider would
    /// cost a trip to memory for every volume and member.
    struct Entry {
        explicit Entry(Collider& collider);
        /// The node's world matrix, read where it is kept: often at the troop that carries the node.
        const Mat4& toWorld();

        Collider* collider;
        const Node* node;
        std::uint64_t serial;
        std::optional<RoundShape> round;
        const Node* placeGiver;
        std::uint64_t placeChanges;  ///< As they stood when `placeGiver` was found.
    };
    struct Volume : Entry {
        Volume(Collider& collider, std::uint64_t groups) : Entry(collider), sensed(groups) {}

        std::uint64_t sensed;                     ///< Bit n stands for group n.
        std::vector<Collider::Contact> contacts;  ///< By serial.
        /// Where the serials of what it touched in the last step lie in `touchedBefore_`.
        std::size_t touchedFrom = 0, touchedCount = 0;
    };
    /// A collider as it stands in this step, with an upright capsule round it for a quick first test. Nearly every
    /// volume of a battle is such a capsule or a sphere, and then that test is the whole answer, found without
    /// building the collider's solid.
    struct Member {
        explicit Member(Entry& entry);
        bool mayTouch(const Member& other) const;

        float x = 0, z = 0, low = 0, high = 0, radius = 0;
        bool isExact = false;
        Collider* collider;
        std::uint64_t serial;  ///< The collider's, kept at hand: reading it there would cost a trip to memory.
    };
    struct Group {
        std::string name;
        std::vector<Entry> entries;   ///< By serial.
        std::vector<Member> members;  ///< The same, as they stand in this step.
    };
    struct Report {
        Collider::Contact volume, contact;
        bool isEnter;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void reshape(const Collider& collider);
    std::size_t groupIndex(const std::string& name);
    void sense(Volume& volume);
    void deliver(const Report& report);

    std::vector<Collider*> colliders_;  ///< By serial.
    std::vector<Volume> volumes_;       ///< Those colliders that sense something, by serial.
    std::vector<Group> groups_;
    std::uint64_t lastSerial_ = 0;

    // Working space, kept between steps to spare the allocations.
    std::vector<const Member*> nearby_, touching_;
    std::vector<Report> reports_;
    /// The serials of what every volume touches in this step and in the one before, one volume after the other.
    std::vector<std::uint64_t> touched_, touchedBefore_;
};

/// The current world's.
Physics& physics();

}  // namespace platform
