#include "platform/core/display_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

struct NameCase {
    std::string name;
    std::string shown;
    bool holdsHidden;
};

std::ptrdiff_t charactersIn(std::string_view text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

TEST(DisplayName, ShowsANameAsWhatItIs) {
    const NameCase cases[] = {
        {"Hai Long", "Hai Long", false},
        {"Nguyễn Văn Long", "Nguyễn Văn Long", false},
        // Decomposed Vietnamese: each mark follows its letter.
        {"Nguye\u0302\u0303n Va\u0306n", "Nguye\u0302\u0303n Va\u0306n", false},
        {"A\u2764\uFE0F", "A\u2764\uFE0F", false},
        {"\uFFFD", "\uFFFD", false},
        // Spaces of every width: one plain space between words, none at the ends.
        {"  Hai \u00A0\u2009\u3000 Long  ", "Hai Long", false},
        {" Hai\tLong ", "HaiLong", true},
        // What turns the text round or sets its direction.
        {"\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee", "abcde", true},
        {"\u200E\u200F\u061C\u2066\u2067\u2068\u2069x", "x", true},
        // Other format characters, among them the tags and the byte-order mark.
        {"\uFEFFso\u00ADft\u200B\u200C\u200D\u2060\u180E", "soft", true},
        {"flag\U000E0067\U000E0062\U000E007F", "flag", true},
        {"a\u2028b\u2029c\u0085d\x7F", "abcd", true},
        {"\uFDD0\uFDEF\uFFFE\uFFFF\U0001FFFE\U0010FFFFa", "a", true},
        {"\uE000\uF8FF\U000F0000\U0010FFFDz", "z", true},
        // A character newer than the pattern library's tables is shown, as a font that knows it draws it.
        {"Goose\U0001FABF\U0001FA77\u0378", "Goose\U0001FABF\U0001FA77\u0378", false},
        {"Kim\u3164\u115F\u1160\uFFA0\u2800", "Kim", true},
        // Unicode sets these aside for characters that draw nothing, and they stay hidden however old the tables are,
        // whether or not a character is assigned there yet; so do the hieroglyph format controls.
        {"\u2065", "", true},
        {"\U000E0000", "", true},
        {"\U000E0002", "", true},
        {"\uFFF0", "", true},
        {"ab\u2065cd", "abcd", true},
        {"\U00013439", "", true},
        {"a\U00013430b\U0001343Fc", "abc", true},
        {"a\u034Fb\u17B4\u17B5c\u180B\u180F\u206Fd\uFFF8e\U000E0100\U000E0FFFf\U0001BCA0\U0001D173g", "abcdefg", true},
        // This year's emoji pass, with the selector that makes them coloured and their skin tones.
        {"\U0001FAEA\U0001F6D8\U0001FA8A\U0001F44B\U0001F3FD\u2764\uFE0F",
         "\U0001FAEA\U0001F6D8\U0001FA8A\U0001F44B\U0001F3FD\u2764\uFE0F", false},
        // Broken UTF-8, an overlong form and an encoded surrogate lose their bytes.
        {"ab\xFF\xC0\xAF-\xE1\xBB", "ab-", true},
        {"\xED\xA0\x80x", "x", true},
        // Marks: three at most on a letter, none before the first.
        {"a\u0336\u0336\u0336\u0336\u0336\u0336\u0336\u0336b", "a\u0336\u0336\u0336b", false},
        {" \u0301 \u0300Bob", "Bob", false},
        // Nothing that shows is left.
        {"", "", false},
        {"\u3000 \u00A0", "", false},
        {"\u0301\u0300", "", false},
        {" \uFE0F ", "", false},
        {"\u200B\u200B\u200B\u200B\u200B\u200B\u200B\u200B", "", true},
        {"\u3164\u3164\u2800", "", true},
    };
    for (const NameCase& name : cases) {
        const std::string shown = cleanDisplayName(name.name);
        EXPECT_EQ(shown, name.shown) << name.name;
        EXPECT_EQ(holdsHiddenCharacter(name.name), name.holdsHidden) << name.name;
        EXPECT_FALSE(holdsHiddenCharacter(shown)) << name.name;
        EXPECT_EQ(cleanDisplayName(shown), shown) << name.name;
        EXPECT_LE(shown.size(), name.name.size()) << name.name;
        EXPECT_LE(charactersIn(shown), charactersIn(name.name)) << name.name;
    }
}

TEST(DisplayName, IsCutToItsLengthOnceCleanedAndTidiedAgain) {
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"ABCDEFGHIJKLMNOPQ", 16, "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOP", 16, "ABCDEFGHIJKLMNOP"},
        // Counted in characters, not in bytes, and after the hidden ones are gone.
        {"\U0001FABF\U0001FABF\U0001FABF", 2, "\U0001FABF\U0001FABF"},
        {"a\u200B\u200B\u200Bb\u2065c", 2, "ab"},
        // A cut that ends on a space leaves it off.
        {"Hai Long", 4, "Hai"},
        {"Hai", 0, ""},
    };
    for (const auto& [name, longest, shown] : cases) {
        EXPECT_EQ(cleanDisplayName(name, longest), shown) << name;
        EXPECT_EQ(cleanDisplayName(shown), shown) << name;
    }
}

}  // namespace
}  // namespace platform
