/*
 * Looks up content values by key, notes which ones were present, and turns bad ones into Errors
 * that quote them. The check for unread fields relies on those notes, so it belongs after the last
 * read.
 */
#include "platform/scene/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace platform {

const Json& Fields::take(std::string_view key) {
    const Json& value = values_[key];
    // Kept by address, so the JSON object must stay unchanged while this reader is in use.
    if (!value.isNull()) taken_.push_back(&value);
    return value;
}

bool Fields::read(std::string_view key, NodeRef& out) {
    std::string path;
    if (!read(key, path)) return false;
    if (path.starts_with('/')) {
        out = root_ ? root_->find(path.substr(1)) : world().find(path.substr(1));
    } else {
        // Without an owner a relative path finds nothing and is rejected below.
        out = owner_ ? owner_->find(path) : NodeRef();
    }
    if (!out) reject(key, "names a node that is not there");
    return true;
}

int Fields::readChoice(std::string_view key, std::initializer_list<std::string_view> names) {
    std::string name;
    if (!read(key, name)) return -1;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) reject(key, fmt::format("must be one of {}", fmt::join(names, ", ")));
    // With the names a, b and c, "c" gives 2. An unknown name has already thrown.
    return static_cast<int>(found - names.begin());
}

void Fields::reject(std::string_view key, std::string_view problem) const {
    throw Error("\"{}\" {} ({:.60})", key, problem, values_[key].dump());
}

void Fields::rejectUnread() const {
    for (const auto& [key, value] : values_.members()) {
        if (!value.isNull() && std::ranges::find(taken_, &value) == taken_.end()) {
            throw Error("unknown field \"{}\"", key);
        }
    }
}

}  // namespace platform
