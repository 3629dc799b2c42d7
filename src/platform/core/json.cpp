/*
 * Holds a JSON value in one variant and reads, changes, compares and writes it. Readers convert
 * between kinds and give a fallback or the shared null when they cannot, while edit and push
 * replace a value of another kind by an empty container. An object keeps its members in a vector,
 * which sets their order, and a large one has beside it a hash index of places in that vector.
 * Code that adds, moves or removes members must therefore update the index, rebuild it or drop it
 * before the next search by key.
 */
#include "platform/core/json.h"

#include "platform/core/parse_number.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <utility>

namespace platform {
namespace {

// The one null that both subscript operators return a reference to on a miss, which lets a chain
// of lookups go on through absent members.
const Json& null() {
    static const Json value;
    return value;
}

/// Below this, an object is searched from the front, which costs less than hashing the key.
constexpr std::size_t kIndexedFrom = 16;

/// SipHash-1-3 under a key drawn once a run. A key of its own makes the table's places unforeseeable, so that a
/// peer cannot send thousands of member names that all want the same one.
std::uint64_t hashKey(std::string_view text) {
    static const std::array<std::uint64_t, 2> kSecret = [] {
        std::random_device device;
        std::array<std::uint64_t, 2> secret{};
        // Each draw gives 32 bits, so two of them fill a half of the key.
        for (std::uint64_t& half : secret) half = (std::uint64_t{device()} << 32) ^ device();
        return secret;
    }();
    std::uint64_t v0 = 0x736f6d6570736575 ^ kSecret[0];
    std::uint64_t v1 = 0x646f72616e646f6d ^ kSecret[1];
    std::uint64_t v2 = 0x6c7967656e657261 ^ kSecret[0];
    std::uint64_t v3 = 0x7465646279746573 ^ kSecret[1];
    const auto round = [&] {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    };
    // One round for each word of eight bytes; three more finish the hash below.
    const auto mix = [&](std::uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    };

    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        // Takes the bytes in the machine's own order. The hash differs from run to run anyway, so
        // it must not be stored or sent.
        std::memcpy(&word, text.data() + at, 8);
        mix(word);
    }
    // The length's low byte takes the top place and the at most seven bytes left over fill those
    // below, so the two cannot overlap. Texts that differ only in zero bytes at the end still give
    // different words.
    std::uint64_t last = std::uint64_t{text.size()} << 56;
    for (std::size_t i = 0; at + i < text.size(); ++i) {
        last |= std::uint64_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
    }
    mix(last);
    v2 ^= 0xff;
    for (int i = 0; i < 3; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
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

// Writes a value and, by calling itself, all that it contains, so the stack used grows with the
// nesting.
void append(std::string& out, const Json& value) {
    const char* separator = "";
    if (value.isArray()) {
        out += '[';
        for (const Json& item : value.items()) {
            // Yields the empty text the first time and a comma from then on.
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
        // Null is the one kind left here for which asString uses the fallback, so "null" is
        // written for it; numbers and booleans give their own text.
        out += value.asString("null");
    }
}

}  // namespace

/// Open addressing with linear probing, never more than half full, so that a search meets a free slot soon.
struct Json::Index {
    struct Slot {
        /// The member's place plus one, or 0 when the slot is free.
        std::uint32_t place = 0;
        /// Bits of the key's hash, which settle most comparisons without reaching for the member's key.
        std::uint32_t tag = 0;
    };
    std::vector<Slot> slots;

    // The upper half of the hash, while slotFor starts from the lower bits, so keys that meet in
    // one slot still tend to differ in their tags.
    static std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

    /// Where the first member with that key stands, else the free slot where it would go.
    std::size_t slotFor(const std::vector<Member>& members, std::string_view key, std::uint64_t hash) const {
        // Works as a remainder only because the number of slots is a power of two. The search ends
        // only at a match or a free slot, so the table must never be full.
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (slot.place == 0) return at;
            // The tag only rules out; equal tags can belong to different keys, so the key itself
            // decides.
            if (slot.tag == tagOf(hash) && members[slot.place - 1].first == key) return at;
        }
    }

    /// Fills the slot for a key that stood nowhere.
    void fill(std::size_t at, std::size_t place, std::uint64_t hash) {
        // One is added because 0 marks a free slot: the member at place 0 is stored as 1.
        slots[at] = {static_cast<std::uint32_t>(place + 1), tagOf(hash)};
    }
};

Json::Object::Object() = default;
Json::Object::Object(std::vector<Member> all) : members(std::move(all)) {
    reindex();
}
// The index can be copied as it is, since it holds places and not pointers, and the copied members
// stand at the same places.
Json::Object::Object(const Object& other)
    : members(other.members), index(other.index ? std::make_unique<Index>(*other.index) : nullptr) {}
Json::Object::Object(Object&&) noexcept = default;
Json::Object& Json::Object::operator=(Object&&) noexcept = default;
Json::Object::~Object() = default;

Json::Object& Json::Object::operator=(const Object& other) {
    // The copy is complete before the old members go, so `other` may lie inside this object.
    return *this = Object(other);
}

bool Json::Object::operator==(const Object& other) const {
    // Order counts: the same members in another order are not equal. The index is left out, since
    // it may be absent on one side only.
    return members == other.members;
}

// Cannot build a missing index, being const, so it then searches from the front. Either way the
// first member with the key is found.
const Json::Member* Json::Object::find(std::string_view key) const {
    if (index) {
        const std::uint32_t place = index->slots[index->slotFor(members, key, hashKey(key))].place;
        return place == 0 ? nullptr : &members[place - 1];
    }
    const auto found = std::ranges::find(members, key, &Member::first);
    return found == members.end() ? nullptr : &*found;
}

// The reference holds until members are next added or removed, as the vector may then move them.
Json::Member& Json::Object::findOrAdd(std::string_view key) {
    // A large object stands without an index after editMembers; this is where it gets one again.
    if (!index && members.size() >= kIndexedFrom) reindex();
    if (!index) {
        const auto found = std::ranges::find(members, key, &Member::first);
        if (found != members.end()) return *found;
        members.emplace_back(key, Json());
        // The sixteenth member brings the index into being.
        if (members.size() >= kIndexedFrom) reindex();
        return members.back();
    }
    const std::uint64_t hash = hashKey(key);
    const std::size_t at = index->slotFor(members, key, hash);
    if (const std::uint32_t place = index->slots[at].place; place != 0) return members[place - 1];
    members.emplace_back(key, Json());
    index->fill(at, members.size() - 1, hash);
    // Keeps the table at most half full. Sixteen members get 64 slots, and the 33rd, with 66 over
    // 64, brings a rebuild with 128.
    if (members.size() * 2 > index->slots.size()) reindex();
    return members.back();
}

void Json::Object::erase(std::string_view key) {
    // Removal shifts the later members forward, which makes their stored places wrong, so the
    // whole index is rebuilt, or dropped below sixteen members.
    if (std::erase_if(members, [&](const Member& member) { return member.first == key; }) > 0 && index) reindex();
}

void Json::Object::reindex() {
    if (members.size() < kIndexedFrom) {
        index.reset();
        return;
    }
    if (!index) index = std::make_unique<Index>();
    // At least twice the members plus two, rounded up to the power of two that slotFor needs: 16
    // members ask for 34 and get 64.
    index->slots.assign(std::bit_ceil(members.size() * 2 + 2), {});
    for (std::size_t place = 0; place < members.size(); ++place) {
        const std::uint64_t hash = hashKey(members[place].first);
        const std::size_t at = index->slotFor(members, members[place].first, hash);
        // Renaming through editMembers can leave a key standing twice; the first keeps the slot,
        // as in a search from the front.
        if (index->slots[at].place == 0) index->fill(at, place, hash);
    }
}

// Packs the vector in place. Members before `kept` are final and have distinct keys, and the index
// points only at those. From a:1, b:2, a:3, c:4 the third value goes into the first member, c
// moves from place 3 to 2, and a:3, b:2, c:4 remain.
void Json::Object::merge(std::optional<std::string>* repeated) {
    const bool isIndexed = members.size() >= kIndexedFrom;
    if (isIndexed) {
        if (!index) index = std::make_unique<Index>();
        // Sized for all members, repeated ones included, so the table cannot get too full on the
        // way.
        index->slots.assign(std::bit_ceil(members.size() * 2 + 2), {});
    } else {
        index.reset();
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < members.size(); ++place) {
        Member* first = nullptr;
        std::uint64_t hash = 0;
        std::size_t at = 0;
        if (isIndexed) {
            hash = hashKey(members[place].first);
            at = index->slotFor(members, members[place].first, hash);
            if (const std::uint32_t found = index->slots[at].place; found != 0) first = &members[found - 1];
        } else {
            const auto end = members.begin() + static_cast<std::ptrdiff_t>(kept);
            const auto found = std::ranges::find(members.begin(), end, members[place].first, &Member::first);
            if (found != end) first = &*found;
        }
        if (first) {
            // Only the first repeated key is noted; later ones leave it alone.
            if (repeated && !*repeated) *repeated = first->first;
            first->second = std::move(members[place].second);
            continue;
        }
        // Skips moving a member onto itself, which could empty it.
        if (kept != place) members[kept] = std::move(members[place]);
        if (isIndexed) index->fill(at, kept, hash);
        ++kept;
    }
    members.resize(kept);
    // Folding may leave a large list small, and a small object has no index.
    if (isIndexed && kept < kIndexedFrom) index.reset();
}

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(Whole whole) : value_(whole.value) {}
Json::Json(double value) {
    // JSON has no way to write infinity or NaN, so these stay null. asInt64 can thus use NaN as
    // its sign for "no number".
    if (std::isfinite(value)) value_ = value;
}
// Widening directly would turn 0.1f into 0.10000000149011612, so the short decimal text is read
// back as a double.
Json::Json(float value) : Json(parseNumber<double>(fmt::format("{}", value)).value_or(0.0)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since C++ prefers that conversion
// to building a string. The pointer must not be null.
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

Json Json::fromMembers(std::vector<Member> members, std::optional<std::string>* repeated) {
    Object object;
    object.members = std::move(members);
    object.merge(repeated);
    Json result;
    result.value_ = std::move(object);
    return result;
}

Json Json::object(std::initializer_list<Member> members) {
    Json result;
    result.value_ = Object(std::vector<Member>(members));
    return result;
}

int Json::asInt(int fallback) const {
    constexpr std::int64_t kLimit = 100'000'000;
    // The fallback is clamped too. The text "250000000" reads as 100000000.
    return static_cast<int>(std::clamp(asInt64(fallback), -kLimit, kLimit));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    // Returned directly, as a double cannot hold every whole number above 2^53.
    if (const auto* whole = std::get_if<std::int64_t>(&value_)) return *whole;
    // Just under the largest int64, about 9.22e18, so that the cast below stays in range.
    constexpr double kLimit = 9e18;
    const double number = asDouble(std::numeric_limits<double>::quiet_NaN());
    return std::isnan(number) ? fallback : static_cast<std::int64_t>(std::clamp(number, -kLimit, kLimit));
}

float Json::asFloat(float fallback) const {
    constexpr double kLimit = std::numeric_limits<float>::max();
    // Clamped first, because casting a double beyond the float range is undefined.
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
    // These two words are no numbers and need their own case. Other text goes through asDouble:
    // "0" is false, "2" is true and "yes" gives the fallback.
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
    const auto* all = std::get_if<Object>(&value_);
    const Member* found = all ? all->find(key) : nullptr;
    return found ? found->second : null();
}

const Json& Json::operator[](int index) const {
    const auto all = items();
    return index >= 0 && index < std::ssize(all) ? all[index] : null();
}

int Json::size() const {
    // A value is never both array and object, so at least one of the two counts is 0.
    return static_cast<int>(items().size() + members().size());
}

std::span<const Json> Json::items() const {
    const auto* all = std::get_if<Array>(&value_);
    return all ? std::span(*all) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    const auto* all = std::get_if<Object>(&value_);
    return all ? std::span(all->members) : std::span<const Member>();
}

std::span<Json> Json::editItems() {
    auto* all = std::get_if<Array>(&value_);
    return all ? std::span(*all) : std::span<Json>();
}

// Fetch the span anew after a change by key: that change may move the members or build the index,
// and renaming through an old span would then leave the index wrong.
std::span<Json::Member> Json::editMembers() {
    auto* all = std::get_if<Object>(&value_);
    if (!all) return {};
    // Keys may change under the index, so it is built again at the next change by key.
    all->index.reset();
    return std::span(all->members);
}

Json& Json::edit(std::string_view key) {
    if (!isObject()) value_ = Object();
    return std::get<Object>(value_).findOrAdd(key).second;
}

Json& Json::set(std::string_view key, Json value) {
    edit(key) = std::move(value);
    return *this;
}

void Json::erase(std::string_view key) {
    if (auto* all = std::get_if<Object>(&value_)) all->erase(key);
}

// The element is taken by value, so it may be a copy of a part of this value, which is replaced or
// moved only afterwards.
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
    // A whole number and a double compare by amount, so 1 equals 1.0. Otherwise the kinds must
    // match: the text "1" does not equal 1, although both read alike.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return asDouble() == other.asDouble();
    return value_ == other.value_;
}

}  // namespace platform
