#include "platform/core/display_name.h"

#include <fmt/format.h>

#include <bit>

#include "platform/core/pattern.h"

namespace platform {
namespace {

/// Controls, format characters, surrogates, private use, line and paragraph separators, the noncharacters, the letters
/// that are drawn blank, and what Unicode sets aside as default-ignorable, but for the variation selectors U+FE00 to
/// U+FE0F, with which an emoji asks for its coloured form. A code point that is merely newer than the pattern library's
/// tables is no noncharacter: it is left to show, so that a name of this year's emoji is neither refused nor taken from
/// a player. The default-ignorable ranges and the hieroglyph format controls are written out, so that what is assigned
/// in them later stays hidden however old the tables are.
std::string hiddenCharacters() {
    std::string pattern =
        R"([\p{Cc}\p{Cf}\p{Cs}\p{Co}\p{Zl}\p{Zp}\x{FDD0}-\x{FDEF}\x{2800})"
        R"(\x{00AD}\x{034F}\x{061C}\x{115F}\x{1160}\x{17B4}\x{17B5}\x{180B}-\x{180F}\x{200B}-\x{200F})"
        R"(\x{202A}-\x{202E}\x{2060}-\x{206F}\x{3164}\x{FEFF}\x{FFA0}\x{FFF0}-\x{FFF8}\x{1BCA0}-\x{1BCA3})"
        R"(\x{1D173}-\x{1D17A}\x{E0000}-\x{E0FFF}\x{13430}-\x{1343F})";
    constexpr int kPlanes = 17;
    for (int plane = 0; plane < kPlanes; ++plane) pattern += fmt::format(R"(\x{{{0:X}FFFE}}\x{{{0:X}FFFF}})", plane);
    return pattern + "]";
}
constexpr std::string_view kSpaces = R"(\p{Zs}+)";
/// A letter carries at most this many marks: decomposed Vietnamese needs two. More are stacked to draw over the lines
/// above and below, as on the leader board.
constexpr std::string_view kStackedMarks = R"((?<=\p{M}{3})\p{M})";
/// Spaces at the start, and marks with no letter before them, which would join whatever is drawn before the name.
constexpr std::string_view kLeading = R"(^[\p{Zs}\p{M}]+)";
constexpr std::string_view kShowsSomething = R"([^\p{Zs}\p{M}])";

struct Rule {
    Pattern hidden;
    Pattern spaces;
    Pattern stackedMarks;
    Pattern leading;
    Pattern showsSomething;
};

/// Compiled once; matching with a compiled pattern is safe from any thread.
const Rule& rule() {
    static const Rule compiled{Pattern::compile(hiddenCharacters()).value(), Pattern::compile(kSpaces).value(),
                               Pattern::compile(kStackedMarks).value(), Pattern::compile(kLeading).value(),
                               Pattern::compile(kShowsSomething).value()};
    return compiled;
}

/// The length of the well-formed UTF-8 character that `text` starts with; 0 for broken UTF-8, an overlong form, a
/// surrogate or a code point beyond U+10FFFF.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    if (byte(0) < 0x80) return 1;

    const auto length = static_cast<std::size_t>(std::countl_one(byte(0)));
    if (length < 2 || length > 4 || length > text.size()) return 0;
    char32_t character = byte(0) & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if (std::countl_one(byte(at)) != 1) return 0;
        character = character << 6 | (byte(at) & 0x3F);
    }
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= kLeastOfLength[length] && character <= 0x10FFFF && !isSurrogate ? length : 0;
}

/// The text without the bytes of its broken sequences.
std::string wellFormedPart(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        kept.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return kept;
}

}  // namespace

bool holdsHiddenCharacter(std::string_view name) {
    return wellFormedPart(name).size() != name.size() || rule().hidden.foundIn(name);
}

std::string cleanDisplayName(std::string_view name) {
    std::string shown = rule().hidden.replaceAll(wellFormedPart(name), "");
    shown = rule().stackedMarks.replaceAll(rule().spaces.replaceAll(shown, " "), "");
    shown = rule().leading.replaceAll(shown, "");
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (!rule().showsSomething.foundIn(shown)) return {};
    return shown;
}

std::string cleanDisplayName(std::string_view name, std::size_t longest) {
    std::string shown = cleanDisplayName(name);
    std::size_t end = 0;
    for (std::size_t kept = 0; kept < longest && end < shown.size(); ++kept)
        end += characterLength(std::string_view(shown).substr(end));
    if (end == shown.size()) return shown;
    shown.resize(end);
    return cleanDisplayName(shown);
}

}  // namespace platform
