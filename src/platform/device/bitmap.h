#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform::device {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height);

    /// The pictures in rows on a dark ground, for looking them over.
    static Bitmap sheet(const std::vector<Bitmap>& pictures, int columns);

    bool empty() const { return pixels.empty(); }
    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

    /// Lays `source` over this picture with its top left corner at (`left`, `top`).
    void draw(const Bitmap& source, int left, int top);
    /// Half the width and height, each pixel the average of four weighted by their alpha.
    Bitmap halved() const;
    /// Creates the folder if need be; throws an Error when the file cannot be written.
    void savePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace platform::device
