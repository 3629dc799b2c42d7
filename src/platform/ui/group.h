#pragma once

#include "platform/ui/element.h"

namespace platform::ui {

/// Fades its node and everything below it, and can let the pointer pass through all of it.
class Group final : public Element {
public:
    float opacity() const { return opacity_; }

    void configure(Fields& fields) override;
    /// "opacity".
    std::span<float> animatable(std::string_view property) override;
    void affect(Appearance& appearance) const override;

private:
    float opacity_ = 1;
    bool touchable_ = true;
};

}  // namespace platform::ui
