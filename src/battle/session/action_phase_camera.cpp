// The camera looks down the path from the player's end, keeps pace with the trader, and stops for the last stretch.
// Its "minWidth" in the scene keeps the field's whole width in view on a tall screen, also after a resize.

#include <algorithm>

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "platform/render/camera.h"
#include "shell/global_settings.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {

void GS_ActionPhase::f_Private_LoadingCamera() {
    const NodeRef camera = world().find("camera");
    m_MainCamera = camera->get<platform::Camera>();

    const NodeRef stand = world().find(f_Battle_IsPlayerAttacker() ? "dummy_thief_camera" : "dummy_trader_camera");
    m_CameraAutoPosition = stand->position();
    camera->setPosition(m_CameraAutoPosition);
    camera->setRotation(stand->rotation());
}

void GS_ActionPhase::f_Private_Tutorial_SettingFirstCamera() {
    const std::vector<Vec3>& path = m_TradePathManager.m_TradePathList;
    const int startIndex =
        std::clamp(cTutorialController::Instance()->_traderPathFrom(), 0, m_TradePathManager._lastIndex());
    m_CameraDeltaZ = m_CameraAutoPosition.z - path.front().z;
    f_Private_Camera_Follow(path[startIndex].z);
}

void GS_ActionPhase::f_Private_Camera_CalculateDeltaZ() {
    m_CameraDeltaZ = m_CameraAutoPosition.z - m_TraderTransform->position().z;
}

void GS_ActionPhase::f_Private_CalculateStopCamera() {
    const Handle<cGlobalSettings> settings = cGlobalSettings::Instance();
    float delay = settings->m_TraderStopTime;
    if (f_Battle_IsTutorial()) {
        const float skipped =
            m_TradePathManager.f_Public_GetDistanceTo(cTutorialController::Instance()->_traderPathFrom());
        delay -= skipped / settings->m_TraderMoveSpeed;
    }
    after("f_Callback_StopCamera", delay, [this] { f_Callback_StopCamera(); });
}

void GS_ActionPhase::f_Private_Camera_CameraMove() {
    if (m_TraderTransform && !m_IsCameraStop) f_Private_Camera_Follow(m_TraderTransform->position().z);
}

void GS_ActionPhase::f_Private_Camera_Follow(float z) {
    m_CameraAutoPosition.z = z + m_CameraDeltaZ;
    m_MainCamera->node().setPosition(m_CameraAutoPosition);
}

}  // namespace duskwend
