/*
 * Moves a node along a curve between three screen points, then reports the old and new values and
 * gives the node's parent back to the pool. f_Public_SetArgs must come first, as update does
 * nothing until it has set m_IsPlay.
 */
#include "shell/effect_gold.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

constexpr float k_ExtraSeconds = 0.5f;
/// Taken off the flight's length in every frame, which is what speeds it up.
constexpr float k_SecondsCutPerFrame = 0.02f;

}  // namespace

void cEffectGold::f_Public_SetArgs(Vec2 fromPosition, Vec2 middlePosition, Vec2 toPosition, float totalTime,
                                   CallBackFunc_EffectGoldDone effectDone, int oldValue, int newValue) {
    m_FromPosition = fromPosition;
    m_MiddlePosition = middlePosition;
    m_ToPosition = toPosition;
    m_TotalTime = totalTime + k_ExtraSeconds;
    m_EffectDone = std::move(effectDone);
    m_OldValue = oldValue;
    m_NewValue = newValue;
    // Unscaled time keeps the flight going when the game's clock is slowed or stopped.
    m_StartTime = world().clock().unscaledNow();
    m_Scale = platform::ui::Canvas::scaleFactor();
    m_IsPlay = true;
    f_Private_Place(0);
}

void cEffectGold::update() {
    if (!m_IsPlay) return;
    const float elapsed = world().clock().unscaledNow() - m_StartTime;
    const float progress = elapsed >= m_TotalTime ? 1 : elapsed / m_TotalTime;
    // The end comes closer while time passes. With a totalTime of 1 at 60 frames a second, the
    // length starts at 1.5 and the flight ends in the 42nd update, after 0.7 seconds.
    m_TotalTime -= k_SecondsCutPerFrame;
    f_Private_Place(progress);
    if (progress < 1) return;

    m_IsPlay = false;
    if (m_EffectDone) m_EffectDone(m_OldValue, m_NewValue);
    cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node().parent());
}

// Mixing two moving points gives a quadratic curve: halfway, the position is a quarter start, half
// middle and a quarter end. The division turns screen pixels into canvas units.
void cEffectGold::f_Private_Place(float progress) {
    const Vec2 leaving = glm::mix(m_FromPosition, m_MiddlePosition, progress);
    const Vec2 arriving = glm::mix(m_MiddlePosition, m_ToPosition, progress);
    platform::ui::Rect::of(node()).setAnchoredPosition(glm::mix(leaving, arriving, progress) / m_Scale);
}

}  // namespace duskwend
