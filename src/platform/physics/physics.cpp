#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

Physics& physics() {
    return world().service<Physics>();
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float length, LayerMask layers) const {
    const std::vector<RayHit> hits = raycastAll(ray, length, layers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> Physics::raycastAll(const Ray& ray, float length, LayerMask layers) const {
    const Ray unit{ray.origin, directionOf(ray.direction)};
    std::vector<RayHit> hits;
    for (const Collider* collider : collidersOn(layers)) {
        if (const auto distance = collider->solid().raycast(unit, length)) {
            hits.push_back({unit.origin + unit.direction * *distance, *distance, collider->node()});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Physics::raycastDown(const Vec3& point, float raise, float length, LayerMask layers) const {
    return raycast({point + kUp * raise, -kUp}, length, layers);
}

std::vector<const Collider*> Physics::collidersOn(LayerMask layers) const {
    std::vector<const Collider*> found;
    for (const Collider* collider : colliders_) {
        if (layers & layerMask(collider->node().layer())) found.push_back(collider);
    }
    return found;
}

Physics::Member::Member(Collider& owner) : solid(&owner.solid()), collider(&owner), serial(owner.serial_) {
    if (solid->hulls().empty()) return;  // Terrain scaled to nothing.
    const Hull& hull = solid->hulls().front();
    const Vec3 &from = hull.points[0], &to = hull.points[hull.count - 1];
    isExact = solid->hulls().size() == 1 && hull.isRound() && from.x == to.x && from.z == to.z;

    const Vec3 min = isExact ? glm::min(from, to) : solid->bounds().min;
    const Vec3 max = isExact ? glm::max(from, to) : solid->bounds().max;
    x = (min.x + max.x) / 2;
    z = (min.z + max.z) / 2;
    low = min.y;
    high = max.y;
    radius = isExact ? hull.radius : std::hypot(max.x - x, max.z - z);
}

inline bool Physics::Member::mayTouch(const Member& other) const {
    const float across = x - other.x, along = z - other.z, reach = radius + other.radius;
    const float apart = std::max(0.f, std::max(low - other.high, other.low - high));
    return across * across + along * along + apart * apart <= reach * reach;
}

void Physics::run(Phase phase) {
    if (phase != Phase::Contacts) return;

    for (Group& group : groups_) group.members.clear();
    for (Collider* collider : colliders_) {
        if (!collider->group_.empty()) groups_[collider->groupIndex_].members.emplace_back(*collider);
    }

    // Everything is found before anything is told, because the listeners move, switch and make colliders.
    reports_.clear();
    for (Collider* collider : colliders_) {
        if (!collider->sensedIndices_.empty()) sense(*collider);
    }
    for (const Report& report : reports_) deliver(report);
}

void Physics::sense(Collider& volume) {
    const Member own(volume);
    touching_.clear();
    for (const std::size_t index : volume.sensedIndices_) {
        for (const Member& member : groups_[index].members) {
            if (!own.mayTouch(member) || member.collider == &volume) continue;
            const bool isCertain = own.isExact && member.isExact;
            if (isCertain || own.solid->overlaps(*member.solid)) touching_.push_back(&member);
        }
    }
    if (volume.sensedIndices_.size() > 1) std::ranges::sort(touching_, {}, &Member::serial);

    std::vector<Collider::Contact>& contacts = volume.contacts_;
    if (std::ranges::equal(touching_, contacts, {}, &Member::serial, &Collider::Contact::serial)) return;

    const Collider::Contact self{volume.serial_, volume};
    for (const Collider::Contact& contact : contacts) {
        if (!std::ranges::binary_search(touching_, contact.serial, {}, &Member::serial)) {
            reports_.push_back({self, contact, false});
        }
    }
    for (const Member* other : touching_) {
        if (!std::ranges::binary_search(contacts, other->serial, {}, &Collider::Contact::serial)) {
            reports_.push_back({self, {other->serial, *other->collider}, true});
        }
    }
}

void Physics::deliver(const Report& report) {
    // A listener told earlier in this step may have switched either of the two off.
    Collider* volume = report.volume.collider.get();
    if (!volume || volume->serial_ != report.volume.serial) return;
    Collider* other = report.contact.collider.get();

    auto& contacts = volume->contacts_;
    const auto place = std::ranges::lower_bound(contacts, report.contact.serial, {}, &Collider::Contact::serial);
    if (report.isEnter) {
        if (!other || other->serial_ != report.contact.serial) return;
        contacts.insert(place, report.contact);
    } else {
        contacts.erase(place);
        if (!other) return;
    }

    const auto callback = report.isEnter ? &Component::onTriggerEnter : &Component::onTriggerExit;
    const auto& listeners = volume->node().components();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Component& listener = *listeners[i];
        if (listener.isLive()) guarded(listener, [&] { (listener.*callback)(other->node()); });
    }
}

void Physics::add(Collider& collider) {
    collider.serial_ = ++lastSerial_;
    collider.groupIndex_ = groupIndex(collider.group_);
    collider.sensedIndices_.clear();
    for (const std::string& name : collider.senses_) collider.sensedIndices_.push_back(groupIndex(name));
    colliders_.push_back(&collider);
}

void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.serial_ = 0;
    collider.contacts_.clear();
}

std::size_t Physics::groupIndex(const std::string& name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(groups_, name, &Group::name) - groups_.begin());
    if (index == groups_.size()) groups_.push_back({name, {}});
    return index;
}

}  // namespace platform
