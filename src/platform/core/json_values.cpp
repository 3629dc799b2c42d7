/*
 * Converts parsed JSON into typed values, reporting a mismatch through the return value. The
 * scalar overloads test the type before they assign, and the vector overloads share one template
 * that calls back into the float overload for each axis.
 */
#include "platform/core/json_values.h"

#include <charconv>

namespace platform {
namespace {

template <class Vector>
bool decodeVector(const Json& value, Vector& out) {
    if (value.isNumber()) {
        out = Vector(value.asFloat());
        return true;
    }
    if (!value.isArray() || value.size() != Vector::length()) return false;
    // Filled aside, so that [1, 2, "x"] fails on its third axis without having changed `out`.
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        if (!decode(value[axis], vector[axis])) return false;
    }
    out = vector;
    return true;
}

bool decodeColor(std::string text, Color& out) {
    // A colour without opacity becomes opaque: "#336699" is read as "#336699ff".
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#') return false;
    std::uint32_t packed = 0;
    // Parsing must stop exactly at the end, which rejects text with a character that is not a
    // hexadecimal digit, such as "#33669gff".
    if (std::from_chars(&text[1], &text[9], packed, 16).ptr != &text[9]) return false;
    // Red sits in the highest byte: 0x336699ff gives 0x33, or 51, and 51 / 255 is 0.2.
    out = Color(packed >> 24, (packed >> 16) & 0xff, (packed >> 8) & 0xff, packed & 0xff) / 255.0f;
    return true;
}

}  // namespace

bool decode(const Json& value, bool& out) {
    if (value.isBool()) out = value.asBool();
    return value.isBool();
}

bool decode(const Json& value, int& out) {
    if (value.isInteger()) out = value.asInt();
    return value.isInteger();
}

bool decode(const Json& value, float& out) {
    if (value.isNumber()) out = value.asFloat();
    return value.isNumber();
}

bool decode(const Json& value, std::string& out) {
    if (value.isString()) out = value.asString();
    return value.isString();
}

bool decode(const Json& value, Vec2& out) {
    return decodeVector(value, out);
}

bool decode(const Json& value, Vec3& out) {
    return decodeVector(value, out);
}

bool decode(const Json& value, Vec4& out) {
    return value.isString() ? decodeColor(value.asString(), out) : decodeVector(value, out);
}

bool decode(const Json& value, Json& out) {
    out = value;
    return true;
}

}  // namespace platform
