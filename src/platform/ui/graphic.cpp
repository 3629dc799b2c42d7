/*
 * Reads the fields that drawn elements share and lends their colour to animations as a span into
 * the object itself.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/fields.h"

namespace platform::ui {

void Graphic::configure(Fields& fields) {
    Element::configure(fields);
    fields.read("color", color_);
    fields.read("material", material_, {"normal", "grey"});
    fields.read("blocks", blocks_);
}

std::span<float> Graphic::animatable(std::string_view property) {
    // Relies on the four numbers lying side by side, red first.
    if (property == "color") return {&color_.r, 4};
    if (property == "opacity") return {&color_.a, 1};
    return {};
}

}  // namespace platform::ui
