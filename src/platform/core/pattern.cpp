/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. Compiling yields a block that copies of a
 * Pattern share and that is freed with the last of them; searches and replacements only read it.
 */
#include "platform/core/pattern.h"

// Must come before the include, because pcre2.h needs it to choose the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform {
namespace {

// An empty view may hold a null pointer, so an empty literal is passed in its place.
PCRE2_SPTR unitsOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

struct Pattern::Compiled {
    explicit Compiled(pcre2_code* owned) : code(owned, pcre2_code_free) {}
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

std::optional<Pattern> Pattern::compile(std::string_view expression) {
    // With PCRE2_MATCH_INVALID_UTF, a subject with broken UTF-8 is still searched in its valid
    // stretches instead of failing as a whole.
    constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS | PCRE2_MATCH_INVALID_UTF;
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(unitsOf(expression), expression.size(), kOptions, &error, &offset, nullptr);
    if (code == nullptr) return std::nullopt;
    return Pattern(std::make_shared<const Compiled>(code));
}

bool Pattern::foundIn(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    // There is room for one pair of offsets, as the position is not used. PCRE2 returns 0 when
    // groups did not fit, which is still a match; negative results, errors included, count as not
    // found.
    return pcre2_match(compiled_->code.get(), unitsOf(text), text.size(), 0, 0, match.get(), nullptr) >= 0;
}

std::string Pattern::replaceAll(std::string_view text, std::string_view replacement) const {
    constexpr std::uint32_t kOptions =
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_LITERAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH;
    std::string result;
    // The extra unit is for the terminating zero that PCRE2 writes. Replacing "a" with "xyz"
    // starts with 2 units, learns that 4 are needed, and succeeds on the second pass with `size`
    // set to 3.
    PCRE2_SIZE size = text.size() + 1;
    int outcome = 0;
    do {
        // When the result does not fit, `size` comes back as the room it needs.
        result.resize(size);
        outcome = pcre2_substitute(compiled_->code.get(), unitsOf(text), text.size(), 0, kOptions, nullptr, nullptr,
                                   unitsOf(replacement), replacement.size(),
                                   reinterpret_cast<PCRE2_UCHAR*>(result.data()), &size);
    } while (outcome == PCRE2_ERROR_NOMEMORY && size > result.size());
    // On failure the caller gets the text back unchanged.
    if (outcome < 0) return std::string(text);
    result.resize(size);
    return result;
}

}  // namespace platform
