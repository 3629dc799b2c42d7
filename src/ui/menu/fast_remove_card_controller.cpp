/*
 * Removes a card on press and then repeats from update() while the hold flag stays set, timing
 * both the hold and the gap between removals on the unscaled clock.
 */
#include "ui/menu/fast_remove_card_controller.h"

#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

constexpr float k_RepeatSeconds = 0.15f;
constexpr float k_LongestHoldSeconds = 1.5f;

}  // namespace

void cFastRemoveCardController::onPointerDown(const platform::ui::PointerEvent&) {
    m_IsClicked = true;
    m_ClickedTime = world().clock().unscaledNow();
    f_Private_Remove(false);
}

void cFastRemoveCardController::update() {
    if (!m_IsClicked) return;
    const float now = world().clock().unscaledNow();
    // Tested ahead of the repeat: after 1.5 seconds one last removal goes out as fast, and the
    // hold is over even if the finger stays down.
    if (now - m_ClickedTime >= k_LongestHoldSeconds) {
        m_IsClicked = false;
        f_Private_Remove(true);
    } else if (now - m_ClickedDeltaTime >= k_RepeatSeconds) {
        f_Private_Remove(false);
    }
}

void cFastRemoveCardController::f_Private_Remove(bool isFast) {
    m_ClickedDeltaTime = world().clock().unscaledNow();
    GS_MainMenu::Instance()->f_Troop_Public_RemoveSelectedTroop(node(), isFast);
}

}  // namespace duskwend
