#pragma once

#include <optional>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

/// A UTF-8 text that wraps and shrinks to fit its rectangle.
class Text final : public Graphic {
public:
    /// How the letters are inked. Widths and distances are shares of the text size.
    struct Inking {
        /// How much the strokes are thickened on each side.
        float weight = 0;
        float outline = 0;
        Color outlineColor{0, 0, 0, 1};
        /// How far below the letters their shadow lies.
        float shadow = 0;
        Color shadowColor{0, 0, 0, 1};
    };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);
    const Inking& inking() const { return inking_; }

    /// The letters' places in the rectangle as it now is.
    const TextLayout& layout() const;

    void configure(Fields& fields) override;

private:
    std::string text_;
    TextFormat format_;
    Inking inking_;

    mutable std::optional<TextLayout> layout_;
    mutable Vec2 laidOutSize_{0};
};

}  // namespace platform::ui
