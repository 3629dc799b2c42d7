#pragma once

#include <string>

#include "platform/ui/element.h"
#include "platform/ui/pointer.h"

namespace platform::ui {

/// Sinks in while it is pressed. A click sends its action to its own node and tells the listeners.
class Button final : public Element, public PressHandler {
public:
    /// A button that is not interactable still catches the pointer, but does nothing.
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// What a click sends to its node; empty for none.
    const std::string& action() const { return action_; }

    Signal<> clicked;

    void configure(Fields& fields) override;
    void affect(Appearance& appearance) const override;
    void update() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override { held_ = false; }
    void onPointerClick(const PointerEvent&) override;

private:
    std::string action_;
    bool interactable_ = true;
    /// Its size while pressed; 1 for a button that shows no reaction.
    float pressScale_ = 0.93f;

    bool held_ = false;
    /// 1 while it is pressed in, falling to 0 as it springs back.
    float depth_ = 0;
};

}  // namespace platform::ui
