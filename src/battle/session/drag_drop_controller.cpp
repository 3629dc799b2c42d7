#include "battle/session/drag_drop_controller.h"

#include "battle/session/action_phase.h"

namespace duskwend {

using platform::ui::PointerEvent;

void cDragDropController::onDragBegin(const PointerEvent& event) {
    m_IsDragging = true;
    m_IsDragOutOfDeck = false;
    m_LastEventData = event;
    GS_ActionPhase::Instance()->f_Public_DragDrop_Begin(node(), m_IsUpNewCard);
}

void cDragDropController::onDrag(const PointerEvent& event) {
    m_LastEventData = event;
    if (m_IsUpNewCard && !m_IsDragOutOfDeck) {
        m_IsDragOutOfDeck = GS_ActionPhase::Instance()->f_Public_DragDrop_Dragging(node());
    }
}

void cDragDropController::onDragEnd(const PointerEvent& event) {
    m_IsDragging = false;
    // A card that this drag selected, and that never left the bar, stays selected: the drag was just an unsteady tap.
    GS_ActionPhase::Instance()->f_Public_DragDrop_End(event.position, !m_IsUpNewCard || m_IsDragOutOfDeck);
}

void cDragDropController::onPointerClick(const PointerEvent&) {
    if (!m_IsDragging) GS_ActionPhase::Instance()->f_Public_DragDrop_Click(node());
}

void cDragDropController::onApplicationPause(bool isPaused) {
    if (isPaused || !m_IsDragging) return;
    m_IsDragOutOfDeck = false;
    onDragEnd(m_LastEventData);
}

}  // namespace duskwend
