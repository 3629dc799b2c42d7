#pragma once

#include "platform/ui/pointer.h"
#include "shell/prelude.h"

namespace duskwend {

/// On each card of the card bar: hands its taps and drags to the battle screen.
class cDragDropController : public Component, public platform::ui::DragHandler, public platform::ui::PressHandler {
public:
    void onDragBegin(const platform::ui::PointerEvent& event) override;
    void onDrag(const platform::ui::PointerEvent& event) override;
    void onDragEnd(const platform::ui::PointerEvent& event) override;
    void onPointerClick(const platform::ui::PointerEvent& event) override;

    void onApplicationFocus(bool hasFocus) override { onApplicationPause(!hasFocus); }
    /// A drag that was under way when the player left the game ends when they come back.
    void onApplicationPause(bool isPaused) override;

private:
    bool m_IsDragging = false;
    bool m_IsDragOutOfDeck = false;
    /// This drag is what selected the card.
    bool m_IsUpNewCard = false;
    platform::ui::PointerEvent m_LastEventData;
};

}  // namespace duskwend
