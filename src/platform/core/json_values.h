#pragma once

#include "platform/core/json.h"
#include "platform/core/math.h"

/// The strict counterpart of Json's forgiving getters, for content: a value of the wrong shape is a mistake to report.
/// Each `decode` returns false, leaving `out` alone, unless the value has the right shape.
namespace platform {

bool decode(const Json& value, bool& out);
bool decode(const Json& value, int& out);
bool decode(const Json& value, float& out);
bool decode(const Json& value, std::string& out);
/// An array of numbers, or one number for every axis.
bool decode(const Json& value, Vec2& out);
bool decode(const Json& value, Vec3& out);
/// Also a colour: "#rrggbb" or "#rrggbbaa".
bool decode(const Json& value, Vec4& out);
bool decode(const Json& value, Json& out);

template <class T>
bool decode(const Json& value, std::vector<T>& out) {
    std::vector<T> all(value.items().size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!decode(value.items()[i], all[i])) return false;
    }
    if (value.isArray()) out = std::move(all);
    return value.isArray();
}

}  // namespace platform
