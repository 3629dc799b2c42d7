/*
 * Draws awkward values and works them into bytes, text, JSON and forms. Every choice comes from
 * the one generator, so the same seed with the same order of calls gives the same damage, and an
 * extra draw anywhere shifts all that follow. The two changeOnce overloads make a single change in
 * place, and bytes and json repeat them on their own copy, so the caller's input stays as it was.
 * Text is damaged as bytes, and form hands any value that looks like a JSON list to jsonText.
 */
#include "faults/mutator.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace duskwend {
namespace {

using platform::Bytes;
using platform::Json;

constexpr int kMostChanges = 3;

// Lists the value itself before everything nested in it, so the root can be picked for a change
// too. The pointers lead into the tree and may dangle once it is changed.
void collectValues(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    for (Json& item : value.editItems()) collectValues(item, all);
    for (Json::Member& member : value.editMembers()) collectValues(member.second, all);
}

}  // namespace

int Mutator::number() {
    constexpr int kMost = std::numeric_limits<int>::max();
    if (oneIn(2)) return random_.range(-2, 20);
    // The smallest int is written as -kMost - 1 because kMost + 1 would overflow.
    return pick({-kMost - 1, -kMost, -1000, -1, 0, 99, 255, 256, 32767, 65536, 1000000, kMost / 2, kMost - 1, kMost});
}

float Mutator::real() {
    using Limits = std::numeric_limits<float>;
    const float size = pick({0.0f, Limits::denorm_min(), 0.5f, 40.0f, 1e4f, 3e9f, 1e20f, Limits::max(),
                             Limits::infinity(), Limits::quiet_NaN()});
    // The sign applies to zero and infinity as well, so -0.0 and negative infinity also turn up.
    return oneIn(2) ? size : -size;
}

std::string Mutator::word() {
    using namespace std::string_literals;
    if (oneIn(8)) return std::string(pick({17, 600, 40000}), 'W');
    // The type is spelled out because the list mixes plain literals with a std::string. The s
    // suffix keeps the zero byte and the b after it, which a plain literal would lose on
    // conversion.
    return pick<std::string>({"",
                              " ",
                              "0",
                              "-1",
                              "1e99",
                              "nan",
                              "null",
                              "none",
                              "{}",
                              "{0} {",
                              "%s%n%zz",
                              "#i#",
                              "<b><color=",
                              "a\0b"s,
                              "\n\r\t",
                              "\"\\",
                              "../../x",
                              "'; DROP TABLE accounts; --",
                              "Tù trưởng 🦣",
                              "AAAA",
                              "0000-01-01 00:00:00",
                              "1970-01-01 00:00:00",
                              "9999-12-31 23:59:59",
                              "2031-02-30 25:61:00"});
}

Bytes Mutator::bytes(Bytes bytes) {
    // Counting down through zero makes one to three changes: a draw of 2 gives three rounds, a
    // draw of 0 gives one.
    for (int left = below(kMostChanges); left >= 0; --left) changeOnce(bytes);
    return bytes;
}

void Mutator::changeOnce(Bytes& bytes) {
    // With no byte to change, one is added. An earlier change may have erased everything, so this
    // also happens to input that was not empty.
    if (bytes.empty()) return bytes.push_back(below(256));
    const auto at = bytes.begin() + below(bytes.size());
    // The piece has at least one byte, at most 48, and never passes the end: with 10 bytes left it
    // is 1 to 10 long.
    const auto upTo = at + below(std::min<std::size_t>(bytes.end() - at, 48)) + 1;
    switch (below(9)) {
        case 0: *at ^= 1 << below(8); break;
        case 1: *at = below(256); break;
        case 2: *at = pick({0, 1, 2, 127, 128, 240, 251, 255}); break;
        case 3: bytes.erase(at, oneIn(2) ? upTo : bytes.end()); break;
        // The piece is copied out first, since inserting a vector's own range into itself is not
        // allowed. It may also land at the very end.
        case 4: {
            const Bytes piece(at, upTo);
            bytes.insert(bytes.begin() + below(bytes.size() + 1), piece.begin(), piece.end());
            break;
        }
        default: {
            using Four = std::array<std::uint8_t, 4>;
            Four value = oneIn(2) ? std::bit_cast<Four>(number()) : std::bit_cast<Four>(real());
            // Battle records use both byte orders.
            if (oneIn(4)) std::ranges::reverse(value);
            // Near the end fewer than four bytes are overwritten, so the length stays the same.
            std::copy_n(value.begin(), std::min<std::size_t>(value.size(), bytes.end() - at), at);
        }
    }
}

std::string Mutator::text(std::string_view text) {
    return platform::textOf(bytes(Bytes(text.begin(), text.end())));
}

Json Mutator::json(Json value) {
    // Long documents get more changes, or the damage would be lost in them: 4000 characters add
    // 10, which makes 11 to 13 in all. The values are collected anew each time because a change
    // can remove or move them.
    for (int left = below(kMostChanges) + value.dump().size() / 400; left >= 0; --left) {
        std::vector<Json*> all;
        collectValues(value, all);
        changeOnce(*pick(all));
    }
    return value;
}

void Mutator::changeOnce(Json& value) {
    // One change in six may alter the kind of the value. Otherwise numbers stay numbers and
    // strings stay strings, while booleans, nulls and empty containers get any value.
    if (oneIn(6)) {
        value = anyValue();
    } else if (value.isNumber()) {
        value = number();
    } else if (value.isString()) {
        value = word();
    } else if (value.isArray() && value.size() > 0) {
        const Json item = pick(value.items());
        // A copy is as likely to be damaged itself as to be an exact duplicate.
        for (int copies = pick({1, 8, 70}); copies > 0; --copies) value.push(oneIn(2) ? item : json(item));
    } else if (value.isObject() && value.size() > 0) {
        value.erase(pick(value.members()).first);
    } else {
        value = anyValue();
    }
}

Json Mutator::anyValue() {
    switch (below(6)) {
        case 0: return number();
        case 1: return pick({0.5, -0.5, 3e9, -3e9, 1e19, 1e300, -1e300});
        case 2: return word();
        case 3: return oneIn(2);
        case 4: return pick({Json::array(), Json::object(), Json::array({Json::array(), Json::object()})});
        default: return {};
    }
}

std::string Mutator::jsonText(std::string_view text) {
    // Very deep nesting, to try a parser that calls itself for each level.
    if (oneIn(50)) return std::string(100000, '[');
    return oneIn(8) ? this->text(text) : json(Json::parse(text)).dump();
}

platform::Form Mutator::form(const platform::Form& form) {
    const int count = static_cast<int>(std::distance(form.begin(), form.end()));
    const int chosen = below(count);
    platform::Form changed;
    int position = 0;
    for (const auto& [name, value] : form) {
        // The chosen field is always touched, so a form with fields never goes through without an
        // attempt at damage. Each other field joins in one time in twelve.
        if (position++ != chosen && !oneIn(12)) {
            changed.set(name, value);
        } else if (value.starts_with('[')) {
            // A list sent as a field keeps its JSON form most of the time, so the damage gets past
            // the parser.
            changed.set(name, jsonText(value));
        } else if (!oneIn(8)) {
            // A field that reaches neither set call is missing from the result, which happens to
            // one in eight of the plain values touched.
            changed.set(name, oneIn(2) ? std::to_string(number()) : oneIn(2) ? word() : text(value));
        }
    }
    return changed;
}

}  // namespace duskwend
