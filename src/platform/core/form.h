#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The fields of a form or a query, in the order in which they were added.
class Form {
public:
    using Field = std::pair<std::string, std::string>;

    Form() = default;
    Form(std::initializer_list<Field> fields) : fields_(fields) {}

    /// Reads "name=value&..."; nothing when a percent sign is not followed by two hexadecimal digits.
    static std::optional<Form> decode(std::string_view text);

    /// Replaces the field's value where it stands, or adds the field at the end.
    void set(std::string_view name, std::string value);
    /// The field's value, or null.
    const std::string* find(std::string_view name) const;
    /// "name=value&...", percent-encoded.
    std::string encode() const;

    bool empty() const { return fields_.empty(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }
    bool operator==(const Form&) const = default;

private:
    std::vector<Field> fields_;
};

/// Writes every byte but letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

}  // namespace platform
