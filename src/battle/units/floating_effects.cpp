/*
 * Spawns short-lived effects from named templates: words placed on the screen and a heal effect
 * attached to the unit.
 */
#include "battle/units/floating_effects.h"

#include "platform/render/camera.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

void f_ShowWord(const std::string& prefabName, const platform::Camera& camera, Vec3 barPosition) {
    // The world position is projected once, when the word appears, so it stays at that screen
    // point even if the unit walks on or the camera moves.
    const Vec2 screenPoint = camera.worldToScreen(barPosition + platform::kUp);
    cResourceController::Instance()->f_Instantiate(prefabName)->find("dummy")->setPosition({screenPoint, 0});
}

}  // namespace

void f_Effect_ShowMiss(const platform::Camera& camera, Vec3 barPosition) {
    f_ShowWord("effect_2d_miss", camera, barPosition);
}

void f_Effect_ShowCritical(const platform::Camera& camera, Vec3 barPosition) {
    f_ShowWord("effect_2d_critical", camera, barPosition);
}

void f_Effect_ShowHeal(Node& unit, Vec3 localPosition) {
    cResourceController::Instance()->f_InstantiateAt("effect_3d_heal", localPosition)->setParent(unit);
}

}  // namespace duskwend
