/*
 * Answers rays against the enabled colliders and, in the contacts phase, tells trigger volumes who
 * came and who left. `add` enters a collider in its group and, if it senses anything, as a volume.
 * A contacts step turns the groups' entries into members, `sense` compares what a volume touches
 * with its contacts and writes reports, and `deliver` then updates those contacts and calls the
 * listeners. Serials rise and new entries go to the end, so entries and volumes stay sorted by
 * serial, which the binary searches need.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <bit>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// A volume keeps the groups it senses as the bits of a number.
constexpr std::size_t kMaxGroups = 64;

auto isOf(const Collider& collider) {
    return [&collider](const auto& entry) { return entry.collider == &collider; };
}

}  // namespace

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
    // Being stable, the sort leaves hits at equal distance in the order their colliders were
    // switched on, and `raycast` takes the first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

// The length counts from the raised start: from y 0 with raise 1 and length 3, the ray ends at y
// -2.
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

Physics::Entry::Entry(Collider& collider)
    : collider(&collider),
      node(&collider.node()),
      serial(collider.serial_),
      round(collider.roundShape()),
      placeGiver(&node->placeGiver()),
      placeChanges(Node::placeChanges()) {}

// The node that gives the place is looked up again only after `Node::placeChanges` has moved on;
// its matrix is asked for on each call.
const Mat4& Physics::Entry::toWorld() {
    if (placeChanges != Node::placeChanges()) {
        placeGiver = &node->placeGiver();
        placeChanges = Node::placeChanges();
    }
    return placeGiver->worldMatrix();
}

Physics::Member::Member(Entry& entry) : collider(entry.collider), serial(entry.serial) {
    if (entry.round) {
        const auto [from, to, reach] = entry.round->placed(entry.toWorld());
        // One x and z and a range of heights describe an upright segment fully, so between two
        // such members `mayTouch` is the whole answer. A ball qualifies, as its two ends are the
        // same point.
        isExact = from.x == to.x && from.z == to.z;
        if (isExact) {
            x = from.x;
            z = from.z;
            low = std::min(from.y, to.y);
            high = std::max(from.y, to.y);
            radius = reach;
            return;
        }
    }
    const Solid& solid = collider->solid();
    if (solid.hulls().empty()) return;  // Terrain scaled to nothing.
    const Vec3 &min = solid.bounds().min, &max = solid.bounds().max;
    x = (min.x + max.x) / 2;
    z = (min.z + max.z) / 2;
    low = min.y;
    high = max.y;
    // Half the diagonal of the bounds, so that the circle holds the whole box: 6 by 8 on the plan
    // gives 5. It may reach beyond the shape, so `sense` asks the solids as well.
    radius = std::hypot(max.x - x, max.z - z);
}

inline bool Physics::Member::mayTouch(const Member& other) const {
    const float across = x - other.x, along = z - other.z, reach = radius + other.radius;
    // Heights that overlap make both differences negative or zero, hence the 0. Heights 0 to 1
    // against 3 to 4 leave a gap of 2.
    const float apart = std::max(0.f, std::max(low - other.high, other.low - high));
    return across * across + along * along + apart * apart <= reach * reach;
}

void Physics::run(Phase phase) {
    if (phase != Phase::Contacts) return;

    for (Group& group : groups_) {
        group.members.clear();
        for (Entry& entry : group.entries) group.members.emplace_back(entry);
    }

    // Everything is found before anything is told, because the listeners move, switch and make colliders.
    reports_.clear();
    std::swap(touched_, touchedBefore_);
    touched_.clear();
    for (Volume& volume : volumes_) sense(volume);
    for (const Report& report : reports_) deliver(report);
}

void Physics::sense(Volume& volume) {
    const Member own(volume);
    touching_.clear();
    // Each turn clears the lowest set bit: binary 1010 visits group 1, then group 3.
    for (std::uint64_t groups = volume.sensed; groups != 0; groups &= groups - 1) {
        // Whether a member of a crowd may touch is a toss-up that a branch would guess wrong again and again. So each
        // is written down, and kept by counting only those that may.
        const std::vector<Member>& members = groups_[std::countr_zero(groups)].members;
        // `count` never runs ahead of the members already seen, so one slot for each member is
        // enough.
        nearby_.resize(members.size());
        std::size_t count = 0;
        for (const Member& member : members) {
            nearby_[count] = &member;
            count += own.mayTouch(member);
        }
        for (const Member* member : std::span(nearby_).first(count)) {
            if (member->collider == volume.collider) continue;
            const bool isCertain = own.isExact && member->isExact;
            if (isCertain || volume.collider->solid().overlaps(member->collider->solid())) touching_.push_back(member);
        }
    }
    // A single group yields its members in serial order already; those of several groups have to
    // be merged for the comparisons below.
    if (!std::has_single_bit(volume.sensed)) std::ranges::sort(touching_, {}, &Member::serial);

    // A volume that touches what it touched in the step before has those as its contacts: an arrival that was not
    // taken in was of a collider that has gone for good. This list is read in order, the contacts wherever they lie.
    const std::span before = std::span(touchedBefore_).subspan(volume.touchedFrom, volume.touchedCount);
    // Set before the early returns, because the next step finds this volume's part of the swapped
    // list by them.
    volume.touchedFrom = touched_.size();
    volume.touchedCount = touching_.size();
    for (const Member* member : touching_) touched_.push_back(member->serial);
    if (std::ranges::equal(touching_, before, {}, &Member::serial)) return;

    std::vector<Collider::Contact>& contacts = volume.contacts;
    if (std::ranges::equal(touching_, contacts, {}, &Member::serial, &Collider::Contact::serial)) return;

    const Collider::Contact self{volume.serial, *volume.collider};
    // Contacts 3 and 5 against touching 5 and 9 report an exit for 3, then an enter for 9.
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
    const auto volume = std::ranges::lower_bound(volumes_, report.volume.serial, {}, &Volume::serial);
    if (volume == volumes_.end() || volume->serial != report.volume.serial) return;
    Collider* other = report.contact.collider.get();

    auto& contacts = volume->contacts;
    const auto place = std::ranges::lower_bound(contacts, report.contact.serial, {}, &Collider::Contact::serial);
    if (report.isEnter) {
        // A collider switched off and on again has a new serial, so the old report no longer fits
        // it.
        if (!other || other->serial_ != report.contact.serial) return;
        contacts.insert(place, report.contact);
    } else {
        // The contact goes even if the collider no longer exists; one that is merely switched off
        // still has its exit told.
        contacts.erase(place);
        if (!other) return;
    }

    const auto callback = report.isEnter ? &Component::onTriggerEnter : &Component::onTriggerExit;
    const auto& listeners = volume->node->components();
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Component& listener = *listeners[i];
        if (listener.isLive()) guarded(listener, [&] { (listener.*callback)(other->node()); });
    }
}

void Physics::add(Collider& collider) {
    // Comes first because an `Entry` copies the serial when it is made.
    collider.serial_ = ++lastSerial_;
    colliders_.push_back(&collider);
    if (!collider.group_.empty()) {
        collider.groupIndex_ = groupIndex(collider.group_);
        groups_[collider.groupIndex_].entries.emplace_back(collider);
    }
    std::uint64_t sensed = 0;
    // Sensing a group that has no members yet creates it, so members added later fall under the
    // same bit.
    for (const std::string& name : collider.senses_) sensed |= std::uint64_t{1} << groupIndex(name);
    if (sensed != 0) volumes_.emplace_back(collider, sensed);
}

// Other volumes keep this collider as a contact until their next `sense` reports the exit. Its own
// contacts vanish with its volume, and no exits are told for them.
void Physics::remove(Collider& collider) {
    std::erase(colliders_, &collider);
    if (!collider.group_.empty()) std::erase_if(groups_[collider.groupIndex_].entries, isOf(collider));
    std::erase_if(volumes_, isOf(collider));
    collider.serial_ = 0;
}

// Entries hold a copy of the round shape, in the group and among the volumes alike, and both must
// be renewed.
void Physics::reshape(const Collider& collider) {
    const auto renew = [&](Entry& entry) {
        if (entry.collider == &collider) entry.round = collider.roundShape();
    };
    if (!collider.group_.empty()) std::ranges::for_each(groups_[collider.groupIndex_].entries, renew);
    std::ranges::for_each(volumes_, renew);
}

std::size_t Physics::groupIndex(const std::string& name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(groups_, name, &Group::name) - groups_.begin());
    // Index 64 means that 64 groups exist and none has this name; the bits run from 0 to 63.
    // Groups are not removed, so an index once given stays good.
    if (index == kMaxGroups) throw Error("there are more than {} groups of colliders", kMaxGroups);
    if (index == groups_.size()) groups_.push_back({name, {}, {}});
    return index;
}

}  // namespace platform
