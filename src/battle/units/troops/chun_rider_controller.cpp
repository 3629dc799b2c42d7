/*
 * Turns each attack into a projectile aimed at the present target. In a local battle the bullet is
 * created, set up and activated here; a server hands the same data to the network controller
 * instead, and a client in a networked battle launches nothing of its own.
 */
#include "battle/units/troops/chun_rider_controller.h"

#include "battle/net/game_server_controller.h"
#include "battle/units/bullets/curve_bullet_movement.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

constexpr const char* k_BulletName = "chunrider_bullet";

}  // namespace

void cChunRiderController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cCharacterController::OnInit(charIndex, traderCtrl);
    m_AOEDamageRadius = f_Protected_CardValue("RAD", node().get<cChunRiderProperties>()->m_AOE_Radius);
}

void cChunRiderController::f_Behaviour_Attack() {
    // The target may have gone since the attack began; then there is nothing to aim at.
    if (!m_EnemyGO) return;
    const Vec3 launchPoint = m_CurrentPosition + platform::kUp;
    const DAMAGE_INFO damageInfo = f_Protected_Common_GetDamageInfo();
    const short targetIndex = f_Unit_Index(m_EnemyGO);

    if (f_Protected_IsLocalBattle()) {
        const auto bullet =
            cResourceController::Instance()->f_InstantiateAt(k_BulletName, launchPoint)->get<cChunRiderBullet>();
        // The same offset is added at both ends, so the pitch depends only on the difference in
        // height between the two units.
        bullet->node().lookAt(m_EnemyGO->position() + platform::kUp);
        bullet->f_Public_Setting_PlayingMode(m_PlayingMode);
        bullet->f_Public_Setting_Args(f_Protected_BulletTag(), node(), damageInfo, m_CardProperties, targetIndex);
        // Activated last, once the bullet has its mode, damage and target.
        bullet->f_Public_Active();
    } else if (isServer()) {
        cNetworkGameServerController::Instance()->f_Public_ClientRequest_SpawnBullet_chunrider(
            k_BulletName, launchPoint, f_Protected_BulletTag(), node(), damageInfo, m_CardProperties, targetIndex);
    }
}

}  // namespace duskwend
