#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

/// Handles: references to nodes and components that may be kept across frames.
///
/// Every object holds a slot for as long as it lives. A slot outlives its object and is used again, but its generation
/// then moves on, so a handle that remembers (slot, generation) can tell that its object is gone. A handle that comes
/// from a failed search remembers what was sought instead, and following it reports that.
namespace platform {

class Object;

namespace detail {

struct Slot {
    Object* object = nullptr;
    std::uint64_t generation = 0;
};

/// Notes what a search did not find, and returns the number under which `throwAbsent` can report it.
std::uint64_t rememberMiss(std::string description);
[[noreturn]] void throwAbsent(const std::type_info& type, bool wasDestroyed, std::uint64_t miss);

}  // namespace detail

/// Something a handle can refer to.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

private:
    template <class T>
    friend class Handle;

    detail::Slot* slot_;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) {
        if (!object) return;
        slot_ = static_cast<const Object*>(object)->slot_;
        generation_ = slot_->generation;
    }
    Handle(T& object) : Handle(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
        : slot_(other.slot_), generation_(other.generation_) {}

    /// An absent handle that knows what was sought.
    static Handle missing(std::string description) {
        Handle handle;
        handle.generation_ = detail::rememberMiss(std::move(description));
        return handle;
    }

    /// False when it never had an object, or the object is gone.
    explicit operator bool() const { return object() != nullptr; }
    /// Null when absent. Do not keep the pointer beyond the frame.
    T* get() const { return static_cast<T*>(object()); }

    /// Throws an Error that names what is missing when absent.
    T* operator->() const {
        if (!*this) detail::throwAbsent(typeid(T), slot_ != nullptr, generation_);
        return get();
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a more derived type; absent when it is not one.
    template <class Derived>
    Handle<Derived> as() const {
        return dynamic_cast<Derived*>(get());
    }

    /// All absent handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.object() == b.object(); }

private:
    template <class Other>
    friend class Handle;

    Object* object() const { return slot_ && slot_->generation == generation_ ? slot_->object : nullptr; }

    detail::Slot* slot_ = nullptr;
    std::uint64_t generation_ = 0;
};

class Node;
using NodeRef = Handle<Node>;

}  // namespace platform
