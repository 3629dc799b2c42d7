/*
 * Creates a troop's floating health bar, keeps it above the troop on the screen and opens it at
 * the first wound. OnInit has to run before the prefab is loaded, because it supplies the camera
 * and the server flag. On the server no bar is created, and the empty references turn the later
 * calls into no-ops.
 */
#include "battle/units/hp_supporter.h"

#include "battle/session/battle_context.h"
#include "battle/units/character_controller.h"
#include "battle/units/skin_supporter.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

namespace ui = platform::ui;

const Vec2 k_FullBarSize{75, 24};

}  // namespace

void cAPHPSupporter::OnInit(Handle<platform::Camera> mainCamera, bool isServer) {
    m_MainCamera = mainCamera;
    m_IsServer = isServer;
}

void cAPHPSupporter::f_Public_LoadingPrefab(JOB_TYPE characterType, float height) {
    if (m_IsServer) return;
    m_HPBarGO =
        cResourceController::Instance()->f_Instantiate(f_IsShownRed(characterType) ? "gui_hp_red" : "gui_hp_blue");
    m_CanvasRectTrasform = m_HPBarGO->get<ui::Rect>();
    m_HPBGTransform = m_HPBarGO->find("bg");
    m_HPSlider = m_HPBGTransform->find("mask/slide")->get<ui::Slider>();

    // The level comes from the controller on the same node, so its card data must be set before
    // the bar is loaded.
    const int level = node().get<cCharacterController>()->_cardLevelData().m_Level;
    const auto levelSprite = cResourceController::Instance()->f_LoadSprite(f_Battle_LevelIcon(level));
    m_HPBGTransform->find("img_level")->get<ui::Image>()->setSprite(levelSprite);

    // The two players look at the field from opposite ends, and for each the bar goes up the screen.
    m_DeltaPosition = {0, 0, f_Battle_IsPlayerAttacker() ? -height : height};
    f_Public_HideHPBar();
}

void cAPHPSupporter::f_Public_ShowHPBar(Vec3 characterPosition) {
    if (!m_HPBarGO) return;
    m_HPBarGO->setActive(true);
    f_Public_MoveHPBar(characterPosition);
}

void cAPHPSupporter::f_Public_MoveHPBar(Vec3 characterPosition) {
    // While the canvas has no size the bar keeps its old place. It does not follow the troop by
    // itself, so this has to be called again whenever the troop or the camera moves.
    if (!m_HPBarGO || m_CanvasRectTrasform->size() == Vec2(0)) return;
    const Vec2 screenPoint = m_MainCamera->worldToScreen(characterPosition + m_DeltaPosition);
    m_HPBGTransform->setPosition({screenPoint, 0});
}

void cAPHPSupporter::f_Public_HideHPBar() {
    if (m_HPBarGO) m_HPBarGO->setActive(false);
}

void cAPHPSupporter::f_Public_SetSliderValue(float value) {
    if (!m_HPSlider) return;
    // At exactly 1 the bar keeps its small form; 0.99 opens it, and healing back to 1 does not
    // close it again.
    if (value < 1) f_Public_ShowHPScale();
    m_HPSlider->setValue(value);
}

void cAPHPSupporter::f_Public_ShowHPScale() {
    // The slider is tested first, so a call made before the bar exists does not use up the
    // one-time flag.
    if (!m_HPSlider || std::exchange(m_AlreadyShow, true)) return;
    m_HPBGTransform->get<ui::Rect>()->setSize(k_FullBarSize);
    m_HPBGTransform->find("bg1")->setActive(true);
    m_HPBGTransform->find("mask")->setActive(true);
}

void cAPHPSupporter::f_Public_DestroyHPBar() {
    // The reference is emptied as the bar is handed over, so a second call does nothing and later
    // show, move and hide calls find no bar.
    if (m_HPBarGO) cResourceController::Instance()->f_Pool_Disable_Or_Destroy(std::exchange(m_HPBarGO, {}));
}

}  // namespace duskwend
