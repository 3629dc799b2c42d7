#include "platform/ui/layout_fields.h"

#include <algorithm>

#include "platform/scene/fields.h"

namespace platform::ui {
namespace {

struct NamedAnchors {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"top-left", 0, 1, 0, 1},    {"top", 0.5, 1, 0.5, 1},        {"top-right", 1, 1, 1, 1},
    {"left", 0, 0.5, 0, 0.5},    {"center", 0.5, 0.5, 0.5, 0.5}, {"right", 1, 0.5, 1, 0.5},
    {"bottom-left", 0, 0, 0, 0}, {"bottom", 0.5, 0, 0.5, 0},     {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"fill-x", 0, 0.5, 1, 0.5},     {"fill-y", 0.5, 0, 0.5, 1},
    {"fill-top", 0, 1, 1, 1},    {"fill-bottom", 0, 0, 1, 0},    {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
};

}  // namespace

bool readAnchors(Fields& fields, std::string_view key, Box& out) {
    const Json& value = fields.take(key);
    if (value.isNull()) return false;
    if (Vec2 place; decode(value, place)) {
        out = {place, place};
    } else if (Vec4 sides; value.isArray() && decode(value, sides)) {
        out = {{sides[0], sides[1]}, {sides[2], sides[3]}};
    } else {
        const std::string name = value.asString();
        const NamedAnchors* named = std::ranges::find(kNamedAnchors, name, &NamedAnchors::name);
        if (named == std::end(kNamedAnchors)) fields.reject(key, "is not a place such as \"top-left\"");
        out = {{named->minX, named->minY}, {named->maxX, named->maxY}};
    }
    return true;
}

bool readPlace(Fields& fields, std::string_view key, Vec2& out) {
    Box anchors;
    if (!readAnchors(fields, key, anchors)) return false;
    out = anchors.centre();
    return true;
}

bool readInsets(Fields& fields, std::string_view key, Insets& out) {
    const Json& value = fields.take(key);
    if (value.isNull()) return false;
    if (Vec2 both; decode(value, both)) {
        out = {both, both};
    } else if (Vec4 sides; value.isArray() && decode(value, sides)) {
        out = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        fields.reject(key, "must be a number, [sideways, upright] or [left, top, right, bottom]");
    }
    return true;
}

}  // namespace platform::ui
