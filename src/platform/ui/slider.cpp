/*
 * Holds a share from 0 to 1 and shows it by moving the right anchor of a fill node or, without
 * one, through the fill amount of the Image on its own node.
 */
#include "platform/ui/slider.h"

#include "platform/scene/fields.h"
#include "platform/ui/image.h"

namespace platform::ui {

void Slider::setValue(float value) {
    value_ = value > 0 ? std::min(value, 1.0f) : 0;
    arrange();
}

void Slider::configure(Fields& fields) {
    Element::configure(fields);
    fields.read("value", value_);
    if (!fields.read("fill", fill_)) fill_ = node().find("fill");
}

std::span<float> Slider::animatable(std::string_view property) {
    return property == "value" ? std::span(&value_, 1) : std::span<float>();
}

void Slider::arrange() {
    if (fill_) {
        Rect& fill = Rect::of(*fill_);
        // At 0.25 the fill covers the left quarter of its parent; its vertical anchors stay as
        // they were.
        fill.setAnchors({0, fill.anchorMin().y}, {value_, fill.anchorMax().y});
    } else if (Image* image = node().tryGet<Image>()) {
        image->setFillAmount(value_);
    }
}

}  // namespace platform::ui
