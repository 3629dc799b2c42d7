#pragma once

#include "shell/delegates.h"
#include "shell/prelude.h"

namespace duskwend {

/// A coin or a gem that flies along a curve to its counter, ever faster, and then removes its parent. Its rectangle
/// must be anchored to the bottom left of a canvas.
class cEffectGold : public Component {
public:
    /// Starts the flight. The positions are screen points; the middle one bends the curve.
    void f_Public_SetArgs(Vec2 fromPosition, Vec2 middlePosition, Vec2 toPosition, float totalTime,
                          CallBackFunc_EffectGoldDone effectDone, int oldValue, int newValue);

    void update() override;

private:
    void f_Private_Place(float progress);

    Vec2 m_FromPosition{0};
    Vec2 m_MiddlePosition{0};
    Vec2 m_ToPosition{0};
    bool m_IsPlay = false;
    float m_StartTime = 0;
    float m_TotalTime = 0;
    float m_Scale = 1;
    CallBackFunc_EffectGoldDone m_EffectDone;
    int m_OldValue = 0;
    int m_NewValue = 0;
};

}  // namespace duskwend
