/*
 * Turns a sprite and its rectangle into patches, each with four corners and the four matching
 * shares of the sprite. A circular fill that is not complete goes through sweep; otherwise patches
 * takes the nine slices or the single whole piece and cuts them to the rectangle and the straight
 * fill. Both kinds of piece get their scale from magnification.
 */
#include "platform/ui/image.h"

#include "platform/assets/assets.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"
#include "platform/ui/layout_fields.h"

namespace platform::ui {
namespace {

// Anticlockwise from the bottom left. Corners and shares both come from here, so that they pair
// up.
std::array<Vec2, 4> cornersOf(const Box& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

/// Where a ray from the middle of the unit square leaves it, so many turns clockwise from the top.
Vec2 rimOfSquare(float turns) {
    // Dividing by the longer component pushes the circle out to the square: 0.125 turns give the
    // corner (1, 1), 0.25 turns the middle of the right side, (1, 0.5).
    const float angle = glm::radians(360 * turns);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Box filledPart(Box area, Image::Fill from, float amount) {
    // The cut is made opposite the side where the fill starts: an area 100 wide, filled to 0.3
    // from the left, loses 70 on its right.
    const Vec2 missing = area.size() * (1 - amount);
    switch (from) {
        case Image::Fill::Left: area.max.x -= missing.x; break;
        case Image::Fill::Bottom: area.max.y -= missing.y; break;
        case Image::Fill::Right: area.min.x += missing.x; break;
        case Image::Fill::Top: area.min.y += missing.y; break;
        default: break;
    }
    return area;
}

}  // namespace

void Image::setNativeSize() {
    if (sprite_) rect().setSize(sprite_->size);
}

float Image::magnification() const {
    if (!sprite_) return 1;
    const Vec2 size = rect().size();
    const Vec2 ratios = size / sprite_->size;
    const auto [least, most] = std::minmax(ratios.x, ratios.y);
    if (fit_ == Fit::Contain) return least;
    if (fit_ == Fit::Cover) return most;
    // A strip that is pulled far out of shape has no detail along the pull.
    if (!isSliced()) return std::min(most, 2 * least);

    // A sprite that stretches along one axis only grows as a whole with the other.
    const Vec2 borders = sprite_->slice.total();
    if (borders.y == 0) return ratios.y;
    if (borders.x == 0) return ratios.x;
    // Borders may not outgrow the rectangle: 40 units of them in a width of 20 allow a scale of
    // 0.5 at most.
    return std::min({sliceScale_, size.x / borders.x, size.y / borders.y});
}

Image::Piece Image::wholePiece() const {
    Box area = rect().box();
    if (sprite_ && fit_ != Fit::Stretch) {
        const Vec2 size = sprite_->size * magnification();
        // The alignment divides the space left over. Under Cover this can be negative: a sprite
        // 140 wide in a width of 100, aligned at 0.5, starts at -20, and patches cuts off what
        // sticks out.
        area.min += (area.size() - size) * alignment_;
        area.max = area.min + size;
    }
    return {area, {Vec2(0), Vec2(1)}};
}

std::vector<Image::Piece> Image::slices() const {
    const Box area = rect().box();
    const Insets& slice = sprite_->slice;
    // Limited again on each axis, as the magnification may come from the other one: at 2, borders
    // of 60 in a width of 90 are held to 1.5. The floor of 1 keeps an axis without borders from
    // dividing by zero.
    const Vec2 scale = glm::min(Vec2(magnification()), area.size() / glm::max(slice.total(), 1.0f));
    const Vec2 edges[] = {area.min, area.min + slice.bottomLeft * scale, area.max - slice.topRight * scale, area.max};
    const Vec2 shares[] = {Vec2(0), slice.bottomLeft / sprite_->size, 1.0f - slice.topRight / sprite_->size, Vec2(1)};

    std::vector<Piece> pieces;
    for (const int y : {0, 1, 2}) {
        for (const int x : {0, 1, 2}) {
            pieces.push_back({{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                              {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}}});
        }
    }
    return pieces;
}

std::vector<Patch> Image::sweep() const {
    const Box area = wholePiece().area;
    std::vector<Patch> quarters;
    // Each quarter turn is a fan from the middle over three points of the rim, the second of them
    // a corner of the square when the quarter is full. Points past the amount fall together: at
    // 0.3, the second quarter uses 0.25, 0.3 and 0.3.
    for (float start = 0; start < fillAmount_; start += 0.25f) {
        Patch& quarter = quarters.emplace_back();
        quarter.shares[0] = Vec2(0.5f);
        for (const int i : {0, 1, 2}) {
            const float turns = std::min(start + 0.125f * static_cast<float>(i), fillAmount_);
            quarter.shares[i + 1] = rimOfSquare(fill_ == Fill::Clockwise ? turns : -turns);
        }
        // The same shares serve as places in the area and in the sprite, since the whole sprite
        // spans the area.
        std::ranges::transform(quarter.shares, quarter.corners.begin(), [&](Vec2 share) { return area.at(share); });
    }
    return quarters;
}

std::vector<Patch> Image::patches() const {
    // Relies on the circular fills standing last in Fill.
    if (fill_ >= Fill::Clockwise && fillAmount_ < 1) return sweep();

    const Piece whole = wholePiece();
    const Box shown = filledPart(whole.area.intersection(rect().box()), fill_, fillAmount_);
    std::vector<Patch> patches;
    for (const Piece& piece : isSliced() ? slices() : std::vector{whole}) {
        const Box area = piece.area.intersection(shown);
        // Also passes over slices without width or height, by which shareAt would divide.
        if (area.isEmpty()) continue;
        // Maps a point back into the sprite, so that a cut crops the picture instead of squeezing
        // it: a whole piece from 0 to 100, cut at 30, shows the shares 0 to 0.3.
        const auto shareAt = [&](Vec2 point) { return piece.shares.at((point - piece.area.min) / piece.area.size()); };
        patches.push_back({cornersOf(area), cornersOf({shareAt(area.min), shareAt(area.max)})});
    }
    return patches;
}

void Image::configure(Fields& fields) {
    Graphic::configure(fields);
    if (std::string name; fields.read("sprite", name) && !name.empty()) sprite_ = world().assets().load<Sprite>(name);
    fields.read("fit", fit_, {"stretch", "contain", "cover"});
    readPlace(fields, "align", alignment_);
    fields.read("sliceScale", sliceScale_);
    fields.read("fill", fill_, {"left", "bottom", "right", "top", "clockwise", "anticlockwise"});
    fields.read("amount", fillAmount_);
}

std::span<float> Image::animatable(std::string_view property) {
    return property == "amount" ? std::span(&fillAmount_, 1) : Graphic::animatable(property);
}

void Image::awake() {
    // With the anchors apart, a sizeDelta of 0 is a size of its own, taken from the parent, so
    // only a rectangle with joined anchors gets the sprite's size.
    const bool hasNoSize = rect().sizeDelta() == Vec2(0) && rect().anchorMin() == rect().anchorMax();
    if (hasNoSize) setNativeSize();
}

}  // namespace platform::ui
