#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A regular expression over UTF-8 text that ignores case in every alphabet.
class Pattern {
public:
    /// Gives nothing when the expression is malformed.
    static std::optional<Pattern> compile(std::string_view expression);

    bool foundIn(std::string_view text) const;
    /// The replacement is taken literally.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    explicit Pattern(std::shared_ptr<const Compiled> compiled) : compiled_(std::move(compiled)) {}

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace platform
