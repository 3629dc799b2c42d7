#include "platform/core/json.h"

#include "platform/core/parse_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace platform {
namespace {

const Json& null() {
    static const Json value;
    return value;
}

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void append(std::string& out, const Json& value) {
    const char* separator = "";
    if (value.isArray()) {
        out += '[';
        for (const Json& item : value.items()) {
            out += std::exchange(separator, ",");
            append(out, item);
        }
        out += ']';
    } else if (value.isObject()) {
        out += '{';
        for (const auto& [key, member] : value.members()) {
            out += std::exchange(separator, ",");
            appendQuoted(out, key);
            out += ':';
            append(out, member);
        }
        out += '}';
    } else if (value.isString()) {
        appendQuoted(out, value.asString());
    } else {
        out += value.asString("null");
    }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(Whole whole) : value_(whole.value) {}
Json::Json(double value) {
    if (std::isfinite(value)) value_ = value;
}
Json::Json(float value) : Json(parseNumber<double>(fmt::format("{}", value)).value_or(0.0)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // Through a copy, because `other` may be a part of this value.
    return *this = Json(other);
}

Json Json::array(std::initializer_list<Json> items) {
    Json result;
    result.value_ = Array(items);
    return result;
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result.value_ = Object(members);
    return result;
}

int Json::asInt(int fallback) const {
    constexpr std::int64_t kLimit = 100'000'000;
    return static_cast<int>(std::clamp(asInt64(fallback), -kLimit, kLimit));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    constexpr double kLimit = 9e18;
    const double number = asDouble(std::numeric_limits<double>::quiet_NaN());
    return std::isnan(number) ? fallback : static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
}

float Json::asFloat(float fallback) const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(fallback), -kLimit, kLimit));
}

double Json::asDouble(double fallback) const {
    if (const auto* number = std::get_if<double>(&value_)) return *number;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*whole);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        const auto number = parseNumber<double>(*text);
        if (number && std::isfinite(*number)) return *number;
    }
    return fallback;
}

bool Json::asBool(bool fallback) const {
    if (const auto* text = std::get_if<std::string>(&value_); text && (*text == "true" || *text == "false")) {
        return *text == "true";
    }
    return asDouble(fallback ? 1 : 0) != 0;
}

std::string Json::asString(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return fmt::to_string(*whole);
    if (const auto* number = std::get_if<double>(&value_)) return fmt::format("{}", *number);
    if (const auto* flag = std::get_if<bool>(&value_)) return *flag ? "true" : "false";
    return std::string(fallback);
}

const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, member] : members()) {
        if (name == key) return member;
    }
    return null();
}

const Json& Json::operator[](int index) const {
    const auto all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : null();
}

int Json::size() const {
    return static_cast<int>(items().size() + members().size());
}

std::span<const Json> Json::items() const {
    const auto* all = std::get_if<Array>(&value_);
    return all ? std::span(*all) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    const auto* all = std::get_if<Object>(&value_);
    return all ? std::span(*all) : std::span<const Member>();
}

std::span<Json> Json::editItems() {
    auto* all = std::get_if<Array>(&value_);
    return all ? std::span(*all) : std::span<Json>();
}

std::span<Json::Member> Json::editMembers() {
    auto* all = std::get_if<Object>(&value_);
    return all ? std::span(*all) : std::span<Member>();
}

Json& Json::edit(std::string_view key) {
    if (!isObject()) value_ = Object();
    for (auto& [name, member] : editMembers()) {
        if (name == key) return member;
    }
    return std::get<Object>(value_).emplace_back(key, Json()).second;
}

Json& Json::set(std::string_view key, Json value) {
    edit(key) = std::move(value);
    return *this;
}

void Json::erase(std::string_view key) {
    if (auto* all = std::get_if<Object>(&value_)) {
        std::erase_if(*all, [&](const Member& member) { return member.first == key; });
    }
}

Json& Json::push(Json value) {
    if (!isArray()) value_ = Array();
    std::get<Array>(value_).push_back(std::move(value));
    return *this;
}

std::string Json::dump() const {
    std::string out;
    append(out, *this);
    return out;
}

bool Json::operator==(const Json& other) const {
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return asDouble() == other.asDouble();
    return value_ == other.value_;
}

}  // namespace platform
