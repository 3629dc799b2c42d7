/*
 * Replaces the blow of the base class with a bullet that is told its target by index. A local
 * battle creates the bullet from the template named in m_BulletName, a server passes the order to
 * the network controller, and a networked client does neither.
 */
#include "battle/units/troops/range_character_controller.h"

#include "battle/net/game_server_controller.h"
#include "battle/units/bullets/target_bullet_movement.h"
#include "shell/resource_controller.h"

namespace duskwend {

void cRangeCharacterController::configure(Fields& fields) {
    cCharacterController::configure(fields);
    // The name has no default, so a template without it is turned down while it is read, and not
    // at the first shot.
    if (!fields.read("m_BulletName", m_BulletName)) fields.reject("m_BulletName", "is needed");
}

void cRangeCharacterController::f_Behaviour_Attack() {
    if (!m_EnemyGO) return;
    // The shot leaves from the shooter's chest, not from the ground it stands on.
    const Vec3 launchPoint = m_CurrentPosition + f_Unit_ChestOffset(node());
    const DAMAGE_INFO damageInfo = f_Protected_Common_GetDamageInfo();
    const short targetIndex = f_Unit_Index(m_EnemyGO);

    if (f_Protected_IsLocalBattle()) {
        const auto bullet =
            cResourceController::Instance()->f_InstantiateAt(m_BulletName, launchPoint)->get<cTargetBulletMovement>();
        bullet->f_Public_Setting_PlayingMode(m_PlayingMode);
        bullet->f_Public_Setting_Args(f_Protected_BulletTag(), node(), damageInfo, m_CardProperties, targetIndex,
                                      _charIndex());
        // The bullet is started only after its mode and arguments are in place.
        bullet->f_Public_Active();
    } else if (isServer()) {
        cNetworkGameServerController::Instance()->f_Public_ClientRequest_SpawnBullet_Target(
            m_BulletName, launchPoint, f_Protected_BulletTag(), node(), damageInfo, m_CardProperties, targetIndex,
            _charIndex());
    }
}

}  // namespace duskwend
