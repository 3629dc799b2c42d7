/*
 * Percent-encodes and decodes text and, on top of that, reads, changes and writes the name and
 * value pairs of a form. decode cuts the text at "&" and "=" before it decodes either half, so an
 * encoded "&" or "=" stays part of a name or value. encode writes the stored list back in the same
 * order. A name may stand more than once after decode; set and find then reach only the first.
 */
#include "platform/core/form.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<std::string> percentDecode(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // A plus reads as a space. percentEncode writes a space as %20 and a plus as %2B, so
            // both survive the way there and back.
            plain += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // Keeps from_chars inside the text: "%4" at the end is refused here.
        if (i + 2 >= text.size()) return std::nullopt;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // from_chars stops at the first character that is no hexadecimal digit, so "%4G" leaves
        // the pointer one short.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        plain += static_cast<char>(byte);
        i += 2;
    }
    return plain;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A negative char would give negative places in kDigits.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

std::optional<Form> Form::decode(std::string_view text) {
    Form form;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no "&" after it, hence the min.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;

        // Only the first "=" splits: "a=b=c" gives "a" and "b=c", and "a" alone gets an empty
        // value.
        const std::size_t nameLength = std::min(field.find('='), field.size());
        auto name = percentDecode(field.substr(0, nameLength));
        auto value = percentDecode(field.substr(std::min(nameLength + 1, field.size())));
        if (!name || !value) return std::nullopt;
        form.fields_.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

void Form::set(std::string_view name, std::string value) {
    const auto field = std::ranges::find(fields_, name, &Field::first);
    if (field == fields_.end()) {
        fields_.emplace_back(name, std::move(value));
    } else {
        field->second = std::move(value);
    }
}

const std::string* Form::find(std::string_view name) const {
    const auto field = std::ranges::find(fields_, name, &Field::first);
    return field == fields_.end() ? nullptr : &field->second;
}

std::string Form::encode() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
        if (!text.empty()) text += '&';
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

}  // namespace platform
