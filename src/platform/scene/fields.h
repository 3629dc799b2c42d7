#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/json_values.h"
#include "platform/scene/node.h"

namespace platform {

/// Strict reading of one JSON object of content, such as a component's fields. Each `read` leaves its target alone and
/// returns false when the field is absent, and throws an Error when it has the wrong shape. Whoever loads the file adds
/// its name and the place to the message.
class Fields {
public:
    /// Node paths start at `owner`, or with a leading "/" at `root`; without a root, at the top of the scene.
    explicit Fields(const Json& values, Node* owner = nullptr, Node* root = nullptr)
        : values_(values), owner_(owner), root_(root) {}

    /// Anything `decode` knows: flags, numbers, texts, vectors, colours, Json, and lists of those.
    template <class T>
    bool read(std::string_view key, T& out) {
        const Json& value = take(key);
        if (value.isNull()) return false;
        if (!decode(value, out)) reject(key, "has the wrong kind of value");
        return true;
    }

    /// An enumeration by name; `names` lists its members in order of value, from 0.
    template <class Enum>
    bool read(std::string_view key, Enum& out, std::initializer_list<std::string_view> names) {
        const int index = readChoice(key, names);
        if (index >= 0) out = static_cast<Enum>(index);
        return index >= 0;
    }

    /// A node by its path.
    bool read(std::string_view key, NodeRef& out);

    /// A component by the path of its node.
    template <class T>
    bool read(std::string_view key, Handle<T>& out) {
        NodeRef holder;
        if (!read(key, holder)) return false;
        out = holder->get<T>();
        if (!out) reject(key, "names a node without the component it needs");
        return true;
    }

    /// The raw value, null when absent. The field counts as read.
    const Json& take(std::string_view key);
    bool has(std::string_view key) const { return values_.has(key); }

    [[noreturn]] void reject(std::string_view key, std::string_view problem) const;
    /// Throws an Error for the first field that nobody has read.
    void rejectUnread() const;

private:
    int readChoice(std::string_view key, std::initializer_list<std::string_view> names);

    const Json& values_;
    Node* owner_;
    Node* root_;
    std::vector<const Json*> taken_;
};

}  // namespace platform
