#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::ui {

/// How wide each letter of the interface font is. The widths come straight from the font file's tables, so that
/// texts are laid out the same with and without a window, and with no font library.
class FontMetrics {
public:
    /// The height of a capital letter, as a share of the text size.
    static constexpr float kCapHeight = 0.7f;

    /// Reads a TrueType file's bytes. What cannot be read gives a font without letters.
    explicit FontMetrics(std::string_view trueType);

    /// The interface font, read once; an error is logged when it is not installed.
    static const FontMetrics& interfaceFont();
    static std::string interfaceFontFile();

    bool has(char32_t letter) const { return advances_.contains(letter); }
    /// How far the pen moves after a letter, as a share of the text size.
    float advance(char32_t letter) const;

private:
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace platform::ui
