#pragma once

#include "platform/ui/element.h"

namespace platform::ui {

/// A bar that shows a value from 0 to 1. It stretches its fill (by default the child "fill") over that share of the
/// fill's parent; without a fill it sets the amount of its own node's Image.
class Slider final : public Element {
public:
    float value() const { return value_; }
    /// Clamped to 0 to 1; what is not a number counts as 0.
    void setValue(float value);

    void configure(Fields& fields) override;
    /// "value".
    std::span<float> animatable(std::string_view property) override;
    void arrange() override;

private:
    float value_ = 1;
    NodeRef fill_;
};

}  // namespace platform::ui
