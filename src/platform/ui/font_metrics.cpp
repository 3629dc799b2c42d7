/*
 * Works out letter widths from the raw tables of a TrueType file. The constructor finds each table
 * by its tag, maps characters to glyph numbers through cmap, then takes each glyph's width from
 * hmtx and stores it as a share of the text size. Missing data reads as zeros, so an empty file
 * ends in an empty map, not in an exception.
 */
#include "platform/ui/font_metrics.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"

namespace platform::ui {
namespace {

/// Big-endian numbers of a TrueType file. Reading past the end gives zeros.
class FontBytes {
public:
    explicit FontBytes(std::string_view bytes) : bytes_(bytes) {}

    std::uint32_t u16(std::size_t at) const { return byte(at) << 8 | byte(at + 1); }
    std::uint32_t u32(std::size_t at) const { return u16(at) << 16 | u16(at + 2); }
    FontBytes from(std::size_t at) const { return FontBytes(at < bytes_.size() ? bytes_.substr(at) : ""); }

    FontBytes table(std::string_view tag) const {
        // The directory starts at byte 12 with entries of 16 bytes, the tag first and the table's
        // offset at byte 8. That offset counts from the start of the file, so this works only on
        // the whole file's bytes.
        for (std::size_t i = 0, entry = 12; i < u16(4); ++i, entry += 16) {
            if (from(entry).bytes_.starts_with(tag)) return from(u32(entry + 8));
        }
        return FontBytes("");
    }

private:
    std::uint32_t byte(std::size_t at) const { return at < bytes_.size() ? static_cast<unsigned char>(bytes_[at]) : 0; }

    std::string_view bytes_;
};

/// The character map in format 4, which covers the first 65,536 characters as ranges.
FontBytes findRangeMap(FontBytes maps) {
    for (std::size_t i = 0; i < maps.u16(2); ++i) {
        // Records of 8 bytes follow a header of 4; the second half of each is the map's offset
        // within this table.
        const FontBytes map = maps.from(maps.u32(8 + 8 * i));
        if (map.u16(0) == 4) return map;
    }
    return FontBytes("");
}

std::unordered_map<char32_t, std::uint32_t> readGlyphNumbers(FontBytes map) {
    std::unordered_map<char32_t, std::uint32_t> glyphs;
    // Twice the number of ranges, which is the length in bytes of each of the four parallel
    // columns below. Two bytes of padding after the first column turn the 14 into 16.
    const std::size_t column = map.u16(6);
    for (std::size_t range = 0; range < column; range += 2) {
        const std::uint32_t last = map.u16(14 + range);
        const std::uint32_t first = map.u16(16 + column + range);
        const std::uint32_t shift = map.u16(16 + 2 * column + range);
        const FontBytes list = map.from(16 + 3 * column + range);
        // The letter has 32 bits, so a range that ends at 65,535 still stops.
        for (std::uint32_t letter = first; letter <= last; ++letter) {
            // A nonzero entry is the distance in bytes from the entry itself to the range's glyph
            // numbers, which is why the list starts there. With 0, the shift alone gives the
            // glyph: letter 65 and shift 65,500 make 65,565, which wraps to 29.
            const std::uint32_t unshifted = list.u16(0) == 0 ? letter : list.u16(list.u16(0) + 2 * (letter - first));
            const std::uint32_t glyph = (unshifted + shift) & 0xFFFF;
            if (unshifted != 0 && glyph != 0) glyphs[letter] = glyph;
        }
    }
    return glyphs;
}

}  // namespace

FontMetrics::FontMetrics(std::string_view trueType) {
    const FontBytes font(trueType);
    const std::uint32_t unitsPerSize = font.table("head").u16(18);
    const std::uint32_t listedWidths = font.table("hhea").u16(34);
    // Either zero would spoil the sums below: a division by 0, or a last index that wraps round.
    if (unitsPerSize == 0 || listedWidths == 0) return;

    const FontBytes widths = font.table("hmtx");
    for (const auto& [letter, glyph] : readGlyphNumbers(findRangeMap(font.table("cmap")))) {
        // Entries take 4 bytes, width first. Glyphs beyond the listed ones share the last width:
        // with 250 listed, glyph 300 uses entry 249.
        const std::uint32_t width = widths.u16(4 * std::min(glyph, listedWidths - 1));
        advances_[letter] = static_cast<float>(width) / static_cast<float>(unitsPerSize);
    }
}

std::string FontMetrics::interfaceFontFile() {
    return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

const FontMetrics& FontMetrics::interfaceFont() {
    static const FontMetrics font = [] {
        std::ostringstream bytes;
        bytes << std::ifstream(interfaceFontFile(), std::ios::binary).rdbuf();
        FontMetrics read(bytes.str());
        if (!read.has(U'A')) log::error("{}: cannot read the font (package fonts-quicksand)", interfaceFontFile());
        return read;
    }();
    return font;
}

float FontMetrics::advance(char32_t letter) const {
    const auto found = advances_.find(letter);
    return found == advances_.end() ? 0 : found->second;
}

}  // namespace platform::ui
