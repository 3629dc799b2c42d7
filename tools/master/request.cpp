/*
 * Reads typed fields out of a request, each by way of the text reader, so that a missing, empty or
 * overlong field is refused before it is parsed.
 */
#include "master/request.h"

#include <charconv>

#include "master/refusal.h"

namespace master {

const std::string& Request::text(std::string_view name, std::size_t longest) const {
    const std::string* value = fields.find(name);
    require(value && !value->empty() && value->size() <= longest && value->find('\0') == std::string::npos,
            Code::BadFields);
    return *value;
}

int Request::number(std::string_view name, int least, int most) const {
    const std::string& digits = text(name);
    const char* const last = digits.data() + digits.size();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // Checking the end turns away trailing characters, so "12a" fails; a value too large for int
    // comes back as an error.
    require(error == std::errc() && end == last && value >= least && value <= most, Code::BadFields);
    return value;
}

Side Request::side(std::string_view name) const {
    const std::optional<Side> side = sideNamed(text(name));
    require(side.has_value(), Code::BadFields);
    return *side;
}

}  // namespace master
