#include "platform/device/atlas.h"

#include <algorithm>

namespace platform::device {
namespace {

/// Large, because every change of page within a screen costs a draw call.
constexpr int kPageSize = 2048;
constexpr int kLargestShared = 512;
/// Shelf heights are multiples of this, so that pictures of about one height share a shelf.
constexpr int kShelfStep = 16;

/// Repeats the outermost pixels once, so that filtering at an edge never reaches a neighbour on the page.
Bitmap withBorder(const Bitmap& picture) {
    Bitmap framed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < framed.height; ++y) {
        const int row = std::clamp(y - 1, 0, picture.height - 1);
        std::copy_n(picture.at(0, row), Bitmap::kChannels, framed.at(0, y));
        std::copy_n(picture.at(0, row), picture.width * Bitmap::kChannels, framed.at(1, y));
        std::copy_n(picture.at(picture.width - 1, row), Bitmap::kChannels, framed.at(framed.width - 1, y));
    }
    return framed;
}

}  // namespace

AtlasRegion Atlas::add(const Bitmap& picture) {
    if (picture.width > kLargestShared || picture.height > kLargestShared) {
        return {&singles_.emplace_back(picture), {0, 1}, {1, 0}};
    }
    const Bitmap framed = withBorder(picture);
    Shelf& shelf = shelfFor(framed.width, framed.height);
    shelf.page->update(framed, shelf.usedWidth, shelf.top);
    const Vec2 topLeft(shelf.usedWidth + 1, shelf.top + 1);
    shelf.usedWidth += framed.width;
    return {shelf.page, (topLeft + Vec2(0, picture.height)) / float{kPageSize},
            (topLeft + Vec2(picture.width, 0)) / float{kPageSize}};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.usedWidth + width <= kPageSize) return shelf;
    }
    int top = shelves_.empty() ? kPageSize : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageSize) {
        if (pagesInUse_ == pages_.size()) addPage();
        ++pagesInUse_;
        top = 0;
    }
    shelves_.push_back({&pages_[pagesInUse_ - 1], top, height});
    return shelves_.back();
}

void Atlas::addPage() {
    pages_.emplace_back(kPageSize, kPageSize);
}

void Atlas::reserve(std::size_t pages) {
    while (pages_.size() < pages) addPage();
}

std::size_t Atlas::bytes() const {
    std::size_t pixels = pages_.size() * kPageSize * kPageSize;
    for (const gl::Texture& single : singles_) pixels += static_cast<std::size_t>(single.width()) * single.height();
    return pixels * Bitmap::kChannels;
}

}  // namespace platform::device
