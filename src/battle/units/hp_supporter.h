#pragma once

#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace platform {
class Camera;
}

namespace platform::ui {
class Rect;
class Slider;
}  // namespace platform::ui

namespace duskwend {

/// The bar that floats over a troop, blue for the local player's side and red for the other. It shows only the troop's
/// level until the first wound. The room makes no bar, and every operation does nothing without one.
class cAPHPSupporter : public Component {
public:
    void OnInit(Handle<platform::Camera> mainCamera, bool isServer);
    /// From the troop's feet to the bar, in the world.
    Vec3 _deltaPosition() const { return m_DeltaPosition; }
    NodeRef _bar() const { return m_HPBarGO; }

    /// Makes the bar, hidden.
    void f_Public_LoadingPrefab(JOB_TYPE characterType, float height);
    void f_Public_ShowHPBar(Vec3 characterPosition);
    void f_Public_MoveHPBar(Vec3 characterPosition);
    void f_Public_HideHPBar();
    /// From 0 to 1.
    void f_Public_SetSliderValue(float value);
    /// Opens the bar to its full form, for good.
    void f_Public_ShowHPScale();
    void f_Public_DestroyHPBar();

private:
    Vec3 m_DeltaPosition{0};
    NodeRef m_HPBarGO;
    Handle<platform::ui::Rect> m_CanvasRectTrasform;
    NodeRef m_HPBGTransform;
    Handle<platform::ui::Slider> m_HPSlider;
    Handle<platform::Camera> m_MainCamera;
    bool m_IsServer = false;
    bool m_AlreadyShow = false;
};

}  // namespace duskwend
