#pragma once

#include "platform/ui/pointer.h"
#include "shell/prelude.h"

namespace platform::ui {
class ScrollView;
}

namespace duskwend {

/// The finger on a found card. A tap opens the card's popup, a long press keeps opening it, and a drag scrolls the
/// list instead.
class cFastAddCardController : public Component, public platform::ui::PressHandler, public platform::ui::DragHandler {
public:
    void onPointerDown(const platform::ui::PointerEvent& event) override;
    void onPointerUp(const platform::ui::PointerEvent& event) override;
    void onDragPossible() override;
    void onDragBegin(const platform::ui::PointerEvent& event) override;
    void onDrag(const platform::ui::PointerEvent& event) override;
    void onDragEnd(const platform::ui::PointerEvent& event) override;

    void update() override;
    void onDisable() override { m_IsMultiAdd = false; }

private:
    platform::ui::ScrollView& _scrollRect();
    void f_Private_CallBack();

    bool m_IsDrag = false;
    /// The press has lasted long enough to repeat.
    bool m_IsMultiAdd = false;
    /// The unscaled time of the last repeat.
    float m_MultiAddDeltaTime = 0;
    bool m_IsClick = false;
    Handle<platform::ui::ScrollView> m_ScrollRect;
};

}  // namespace duskwend
