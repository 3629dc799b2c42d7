/*
 * Works its opacity and touch switch into the appearance handed down to it.
 */
#include "platform/ui/group.h"

#include "platform/scene/fields.h"

namespace platform::ui {

void Group::configure(Fields& fields) {
    Element::configure(fields);
    fields.read("opacity", opacity_);
    fields.read("touchable", touchable_);
}

std::span<float> Group::animatable(std::string_view property) {
    return property == "opacity" ? std::span(&opacity_, 1) : std::span<float>();
}

void Group::affect(Appearance& appearance) const {
    // Opacities multiply, so 0.5 within 0.5 shows as 0.25. The clamp catches an animated value
    // that overshoots.
    appearance.tint.a *= std::clamp(opacity_, 0.0f, 1.0f);
    // Once denied above, touch cannot be allowed again here.
    appearance.touchable = appearance.touchable && touchable_;
}

}  // namespace platform::ui
