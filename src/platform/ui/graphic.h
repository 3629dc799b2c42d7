#pragma once

#include "platform/ui/element.h"

namespace platform::ui {

enum class Material { Normal, Grey };

/// An element that is drawn: an Image or a Text.
class Graphic : public Element {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    Material material() const { return material_; }
    void setMaterial(Material material) { material_ = material; }
    /// Whether its rectangle keeps the pointer from what lies behind it.
    bool blocks() const { return blocks_; }

    void configure(Fields& fields) override;
    /// "color", and "opacity" for its last number alone.
    std::span<float> animatable(std::string_view property) override;

private:
    Color color_{1};
    Material material_ = Material::Normal;
    bool blocks_ = false;
};

}  // namespace platform::ui
