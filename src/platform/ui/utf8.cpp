/*
 * Converts between UTF-8 and UTF-32. Decoding takes characters off the front of the view; each
 * step removes at least the lead byte, so it ends on malformed input too. The table of first
 * characters serves both ways: to refuse overlong forms and to choose the encoded length.
 */
#include "platform/ui/utf8.h"

#include <array>
#include <bit>

namespace platform::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs one, two or three continuation bytes.
constexpr std::array<char32_t, 3> kFirstOfLength{0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 has two. None means ASCII, and a single one is a
    // stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, as it may begin the next character.
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kFirstOfLength[length - 2] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int continuations = 0;
        for (const char32_t first : kFirstOfLength) continuations += character >= first;
        // The cast below keeps the low byte. For U+00E9, one continuation gives the mark 0xC0, so
        // the bytes are 0xC3 and 0xA9.
        const unsigned leadMark = continuations == 0 ? 0 : 0xFF80 >> continuations;
        text += static_cast<char>(leadMark | character >> 6 * continuations);
        for (int i = continuations - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace platform::ui
