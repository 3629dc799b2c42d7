#pragma once

#include "platform/ui/pointer.h"
#include "shell/prelude.h"

namespace duskwend {

/// The finger on a deck slot. A press takes the card out at once, and holding takes out each card that moves up into
/// the slot. An emptied slot hides this button, which ends the hold.
class cFastRemoveCardController : public Component, public platform::ui::PressHandler {
public:
    void onPointerDown(const platform::ui::PointerEvent& event) override;
    void onPointerUp(const platform::ui::PointerEvent&) override { m_IsClicked = false; }

    void update() override;
    void onDisable() override { m_IsClicked = false; }

private:
    void f_Private_Remove(bool isFast);

    /// The unscaled times of the press and of the last removal.
    float m_ClickedTime = 0;
    float m_ClickedDeltaTime = 0;
    bool m_IsClicked = false;
};

}  // namespace duskwend
