/*
 * Holds a text with its format and inking, and places the letters only when the layout is asked
 * for. The layout is cached: the two setters drop it, and a rectangle of another size makes
 * layout() compute it again.
 */
#include "platform/ui/text.h"

#include "platform/scene/fields.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/layout_fields.h"

namespace platform::ui {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layout_.reset();
}

void Text::setFormat(const TextFormat& format) {
    format_ = format;
    layout_.reset();
}

// The reference points into the cache, so a later call that lays the text out again replaces what
// it shows.
const TextLayout& Text::layout() const {
    const Vec2 size = rect().size();
    if (!layout_ || size != laidOutSize_) {
        layout_ = layOutText(text_, format_, size, FontMetrics::interfaceFont());
        laidOutSize_ = size;
    }
    return *layout_;
}

void Text::configure(Fields& fields) {
    Graphic::configure(fields);
    fields.read("text", text_);
    fields.read("size", format_.size);
    fields.read("minSize", format_.minSize);
    fields.read("wrap", format_.wrap);
    readPlace(fields, "align", format_.alignment);
    fields.read("lineSpacing", format_.lineSpacing);
    fields.read("weight", inking_.weight);
    fields.read("outline", inking_.outline);
    fields.read("outlineColor", inking_.outlineColor);
    fields.read("shadow", inking_.shadow);
    // Must follow the reading of outlineColor, which the shadow takes over when it has no colour
    // of its own.
    if (!fields.read("shadowColor", inking_.shadowColor)) inking_.shadowColor = inking_.outlineColor;
}

}  // namespace platform::ui
