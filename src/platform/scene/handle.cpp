/*
 * Lends each object a slot from a pool per thread, and keeps the latest failed searches so that an
 * absent handle can say what was sought.
 */
#include "platform/scene/handle.h"

#include <array>
#include <deque>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/type_name.h"

namespace platform {
namespace {

/// Shared by the worlds of a thread, so that a handle may outlive even its world.
struct Slots {
    // A deque, because handles keep pointers to slots and growth at its end does not move them.
    std::deque<detail::Slot> all;
    std::vector<detail::Slot*> free;
    std::array<std::string, 64> recentMisses;
    std::uint64_t missCount = 0;
};

thread_local Slots slots;

}  // namespace

std::uint64_t detail::rememberMiss(std::string description) {
    // Numbers start at 1, which leaves 0 for plain empty handles. Miss 65 overwrites miss 1.
    slots.recentMisses[++slots.missCount % slots.recentMisses.size()] = std::move(description);
    return slots.missCount;
}

void detail::throwAbsent(const std::type_info& type, bool wasDestroyed, std::uint64_t miss) {
    if (wasDestroyed) throw Error("followed a handle to a destroyed {}", typeName(type));
    // After 70 misses, numbers 7 to 70 can still be told.
    if (miss != 0 && slots.missCount - miss < slots.recentMisses.size()) {
        throw Error("{}", slots.recentMisses[miss % slots.recentMisses.size()]);
    }
    throw Error("followed an empty handle to a {}", typeName(type));
}

Object::Object() {
    if (slots.free.empty()) slots.free.push_back(&slots.all.emplace_back());
    slot_ = slots.free.back();
    slots.free.pop_back();
    slot_->object = this;
}

Object::~Object() {
    slot_->object = nullptr;
    ++slot_->generation;
    slots.free.push_back(slot_);
}

}  // namespace platform
