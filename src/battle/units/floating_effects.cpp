#include "battle/units/floating_effects.h"

#include "battle/units/unit.h"
#include "platform/render/camera.h"

namespace duskwend {
namespace {

void f_ShowWord(const std::string& prefabName, const platform::Camera& camera, Vec3 barPosition) {
    const Vec2 screenPoint = camera.worldToScreen(barPosition + platform::kUp);
    f_Unit_Instantiate(prefabName, Vec3(0))->find("dummy")->setPosition({screenPoint, 0});
}

}  // namespace

void f_Effect_ShowMiss(const platform::Camera& camera, Vec3 barPosition) {
    f_ShowWord("effect_2d_miss", camera, barPosition);
}

void f_Effect_ShowCritical(const platform::Camera& camera, Vec3 barPosition) {
    f_ShowWord("effect_2d_critical", camera, barPosition);
}

void f_Effect_ShowHeal(Node& unit, Vec3 localPosition) {
    f_Unit_Instantiate("effect_3d_heal", localPosition)->setParent(unit);
}

}  // namespace duskwend
