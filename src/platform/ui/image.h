#pragma once

#include <array>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace platform::ui {

/// A four-cornered piece of an image.
struct Patch {
    /// In the node's space.
    std::array<Vec2, 4> corners;
    /// The points of the sprite that lie there, as shares of its size from its bottom left.
    std::array<Vec2, 4> shares;
};

/// A sprite, multiplied by a colour; without a sprite, that colour alone.
class Image final : public Graphic {
public:
    enum class Fit {
        Stretch,  ///< by nine slices if the sprite has them
        Contain,  ///< all of the sprite, in proportion
        Cover,    ///< all of the rectangle, in proportion
    };
    /// The side from which a partly filled image grows, or the way it sweeps round from the top.
    enum class Fill { Left, Bottom, Right, Top, Clockwise, Anticlockwise };

    const SpriteRef& sprite() const { return sprite_; }
    void setSprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
    /// Gives the rectangle the size of the sprite.
    void setNativeSize();
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

    std::vector<Patch> patches() const;
    /// How many times its native size the sprite is shown; for a sliced one, its borders.
    float magnification() const;

    void configure(Fields& fields) override;
    /// Also "amount".
    std::span<float> animatable(std::string_view property) override;
    void awake() override;

private:
    /// An upright piece: where it lies and which part of the sprite it shows.
    struct Piece {
        Box area;
        Box shares;
    };

    bool isSliced() const { return sprite_ && sprite_->isSliced() && fit_ == Fit::Stretch; }
    Piece wholePiece() const;
    std::vector<Piece> slices() const;
    std::vector<Patch> sweep() const;

    SpriteRef sprite_;
    Fit fit_ = Fit::Stretch;
    /// Which part of the rectangle a contained sprite takes, or which part of a covering one stays.
    Vec2 alignment_{0.5f};
    float sliceScale_ = 1;
    Fill fill_ = Fill::Left;
    float fillAmount_ = 1;
};

}  // namespace platform::ui
