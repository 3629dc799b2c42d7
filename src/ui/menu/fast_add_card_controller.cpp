/*
 * Sorts a touch on a card into tap, repeating hold or list drag through three shared flags. The
 * press schedules a check that may start repeating, update() then repeats, and the release acts
 * only if neither a repeat nor a drag is under way. Drag events are passed on to the scroll view
 * above.
 */
#include "ui/menu/fast_add_card_controller.h"

#include "platform/ui/scroll_view.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using platform::ui::PointerEvent;

constexpr float k_HoldSeconds = 0.7f;
constexpr float k_RepeatSeconds = 0.15f;

}  // namespace

void cFastAddCardController::onPointerDown(const PointerEvent&) {
    m_IsClick = true;
    after("f_Private_CallBack", k_HoldSeconds, [this] { f_Private_CallBack(); });
}

void cFastAddCardController::onPointerUp(const PointerEvent&) {
    // Worked out before the flags are cleared, or every release would count as a tap.
    const bool isTap = !m_IsMultiAdd && !m_IsDrag;
    m_IsClick = m_IsDrag = m_IsMultiAdd = false;
    if (isTap) GS_MainMenu::Instance()->f_Troop_Public_ClickFoundTroopCard(node());
}

void cFastAddCardController::f_Private_CallBack() {
    m_IsMultiAdd = m_IsClick && !m_IsDrag;
    // The interval starts here, so the first repeat comes about 0.7 + 0.15 = 0.85 seconds after
    // the press.
    m_MultiAddDeltaTime = world().clock().unscaledNow();
}

void cFastAddCardController::update() {
    const float now = world().clock().unscaledNow();
    if (!m_IsMultiAdd || now - m_MultiAddDeltaTime < k_RepeatSeconds) return;
    m_MultiAddDeltaTime = now;
    GS_MainMenu::Instance()->f_Troop_Public_ClickFoundTroopCard(node());
}

platform::ui::ScrollView& cFastAddCardController::_scrollRect() {
    // Looked up on first use and kept. The card must sit under a scroll view, since the result is
    // dereferenced.
    if (!m_ScrollRect) m_ScrollRect = node().getAbove<platform::ui::ScrollView>();
    return *m_ScrollRect;
}

void cFastAddCardController::onDragPossible() {
    _scrollRect().onDragPossible();
}

void cFastAddCardController::onDragBegin(const PointerEvent& event) {
    m_IsDrag = true;
    m_IsMultiAdd = false;
    _scrollRect().onDragBegin(event);
}

void cFastAddCardController::onDrag(const PointerEvent& event) {
    _scrollRect().onDrag(event);
}

void cFastAddCardController::onDragEnd(const PointerEvent& event) {
    m_IsDrag = false;
    _scrollRect().onDragEnd(event);
}

}  // namespace duskwend
