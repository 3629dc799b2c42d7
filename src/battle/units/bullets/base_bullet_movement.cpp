/*
 * Runs a projectile from launch to its return to the pool. Setup stores the owner and damage and
 * records the start position; activation starts the life timer and lets update call the movement
 * hook. Contacts from the main volume become hits, which deal damage, show effects and may end the
 * flight, while contacts from the splash volume maintain the list used for area damage. Ending the
 * flight parks the node for a while before it is released. Derived kinds replace the movement and
 * hit hooks and append their own network state.
 */
#include "battle/units/bullets/base_bullet_movement.h"

#include "battle/units/troops/splash_shooter.h"
#include "platform/physics/physics.h"
#include "shell/convertor.h"
#include "shell/resource_controller.h"
#include "shell/sound_controller.h"

namespace duskwend {
namespace {

// Derived kinds share the same dirty mask, so their bits must differ from this one.
constexpr std::uint32_t k_TagIndexBit = 1;

/// A spent projectile waits out of sight, so that its copies on the clients can finish their flight.
const Vec3 k_ParkingPosition{0, -100, 0};
constexpr float k_ParkingTime = 3;

/// The spot of a hit is found by a ray along the flight, from behind the projectile to a little ahead of it.
constexpr float k_HitRayBehind = 5;
// Starting 5 behind and reaching 6 forward, the ray ends 1 ahead of the projectile, provided that
// the direction has length 1.
constexpr float k_HitRayLength = 6;
const Vec3 k_ExplosionLift{0, 0.1f, 0};

bool f_IsWall(const Node& volume) {
    return volume.name() == "collider_ground" || volume.name() == "collider_swamp";
}

}  // namespace

using enum BULLET_TARGET_TYPE;

void cBaseBulletMovement::configure(Fields& fields) {
    fields.read("m_Target_Type", m_Target_Type,
                {"DESTROY_WHEN_COLLIDE_OBJECTS", "DESTROY_WHEN_COLLIDE_WALL", "DESTROY_WHEN_END_OF_TIME"});
    fields.read("m_Speed", m_Speed);
    fields.read("m_LifeTime", m_LifeTime);
    fields.read("m_ExplosivePrefabArray", m_ExplosivePrefabArray);
    fields.read("m_ExplosiveSoundArray", m_ExplosiveSoundArray);
}

// Set-up

void cBaseBulletMovement::f_Public_Setting_PlayingMode(PLAY_IN_MODE playingMode) {
    if (playingMode != PLAY_IN_MODE::BATTLE_ON_GAME_SERVER) identity()->setEnabled(false);
}

// The node must already be in its place, because the preparation records its position. The tag
// index is set first, since the preparation derives the node's tag from it. Owner and damage are
// not part of the state that writeState sends.
void cBaseBulletMovement::f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                                const CARD_PROPERTIES_INFO& /*ownerCardInfo*/) {
    setSynced(m_TagIndex, tagIndex, k_TagIndexBit);
    m_OwnerGO = ownerGO;
    m_OwnerDamageInfo = damageInfo;
    f_Private_Prepare();
}

// Stands in for the creator's calls on a client: the tag index comes from readState, and the
// flight starts at once.
void cBaseBulletMovement::onStartClient() {
    f_Private_Prepare();
    f_Public_Active();
}

void cBaseBulletMovement::f_Private_Prepare() {
    node().setTag(cConvertor::f_Convert_Tag_To_String(m_TagIndex));
    m_CurrentPosition = node().position();
    // Units noted during an earlier flight must not be hurt by this one.
    m_EnemyList.clear();
}

void cBaseBulletMovement::f_Protected_TakeSplashRadiusFromOwner() {
    // Without an owner, or with one that is no splash shooter, the volume keeps its present
    // radius.
    const cSplashShooter* shooter = m_OwnerGO ? m_OwnerGO->tryGet<cSplashShooter>() : nullptr;
    if (!shooter) return;
    const auto splash = node().find("triggers/trigger_bullet_aoe_zone")->get<platform::SphereCollider>();
    splash->setRadius(shooter->_AOEDamageRadius());
}

void cBaseBulletMovement::f_Public_Active() {
    m_IsActive = true;
    // The timer may run out after a hit has already ended the flight; f_Protected_Disable then
    // does nothing.
    after("f_Protected_Disable", m_LifeTime, [this] { f_Protected_Disable(); });
}

void cBaseBulletMovement::update() {
    // This comes before the movement, so an aimless projectile is ended without moving in that
    // frame.
    if (m_IsAimless) f_Protected_Disable();
    if (m_IsActive) f_Protected_Moving();
}

// An initial state has no mask, an update starts with one. The result tells whether the tag was
// written, not whether the mask was: if only a derived kind's bit 2 is dirty, this writes the mask
// 2 and returns false. Any change to the layout must be made in readState too.
bool cBaseBulletMovement::writeState(platform::net::Writer& writer, bool isInitial) {
    const bool hasTag = isInitial || (dirtyBits() & k_TagIndexBit);
    if (!isInitial) writer.writePacked(dirtyBits());
    if (hasTag) writer.writePacked(static_cast<int>(m_TagIndex));
    return hasTag;
}

void cBaseBulletMovement::readState(platform::net::Reader& reader, bool isInitial) {
    if (isInitial || (reader.readPacked() & k_TagIndexBit)) m_TagIndex = static_cast<TAG_INDEX>(reader.readPackedInt());
}

// Contacts

NodeRef cBaseBulletMovement::f_Private_EnemyOf(const Node& volume) const {
    // The projectile's own tag decides the side: an ATTACKER_BULLET hurts protectors, and every
    // other tag hurts attackers. Volumes of the other side give an empty reference.
    const JOB_TYPE enemySide = m_TagIndex == TAG_INDEX::ATTACKER_BULLET ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER;
    return f_Unit_BelongsTo(volume, enemySide) ? f_Unit_OfMainZone(volume) : NodeRef();
}

void cBaseBulletMovement::f_Public_TriggerEnterMainZone(Node& other) {
    // Contacts before activation or after the end are dropped, so a projectile that ends at its
    // first hit does not hit a second unit touched in the same frame.
    if (!m_IsActive || m_IsAimless) return;
    if (f_IsWall(other)) {
        f_Protected_BulletHitWall(other);
    } else if (const NodeRef enemy = f_Private_EnemyOf(other)) {
        f_Unit_IsTrader(other) ? f_Protected_BulletHitTrader(enemy) : f_Protected_BulletHitCharacter(enemy);
    }
}

// Unlike the main volume, this one does not ask whether the projectile is active, so that units
// already inside at launch are known when it bursts.
void cBaseBulletMovement::f_Public_TriggerEnterAOEZone(Node& other) {
    const NodeRef enemy = f_Private_EnemyOf(other);
    if (!enemy) return;
    if (f_Unit_IsTrader(other)) {
        m_TraderGO = enemy;
    } else {
        f_List_AddOnce(m_EnemyList, enemy);
    }
}

void cBaseBulletMovement::f_Public_TriggerExitAOEZone(Node& other) {
    const NodeRef enemy = f_Private_EnemyOf(other);
    if (enemy == m_TraderGO) m_TraderGO = {};
    std::erase(m_EnemyList, enemy);
}

// Hits

void cBaseBulletMovement::f_Protected_BulletHitCharacter(NodeRef unit) {
    f_Private_HitUnit(unit);
}

void cBaseBulletMovement::f_Protected_BulletHitTrader(NodeRef unit) {
    f_Private_HitUnit(unit);
}

// Damage and effect come before the end of the flight, because f_Protected_Disable moves the node
// to the parking position and the effect would appear there.
void cBaseBulletMovement::f_Private_HitUnit(NodeRef unit) {
    if (m_Target_Type == DESTROY_WHEN_COLLIDE_WALL) return;
    f_Protected_MakeDamageSingle(unit);
    f_Protected_BulletHitEffect(unit);
    if (m_Target_Type == DESTROY_WHEN_COLLIDE_OBJECTS) f_Protected_Disable();
}

void cBaseBulletMovement::f_Protected_BulletHitWall(NodeRef wall) {
    f_Protected_BulletHitEffect(wall);
    // With DESTROY_WHEN_END_OF_TIME the ground contact shows the effect, but the flight goes on.
    if (m_Target_Type != DESTROY_WHEN_END_OF_TIME) f_Protected_Disable();
}

void cBaseBulletMovement::f_Protected_MakeDamageSingle(NodeRef unit) {
    f_Unit_Hit(unit, m_OwnerDamageInfo, m_OwnerGO);
}

void cBaseBulletMovement::f_Protected_MakeDamageAOE() {
    for (const NodeRef& enemy : m_EnemyList) {
        // A unit may have gone since it entered the volume, so its reference is checked before the
        // hit.
        if (enemy) f_Unit_Hit(enemy, m_OwnerDamageInfo, m_OwnerGO);
    }
    if (m_TraderGO) f_Unit_Hit(m_TraderGO, m_OwnerDamageInfo, m_OwnerGO);
}

void cBaseBulletMovement::f_Protected_BulletHitEffect(NodeRef hitGO) {
    // Without effect prefabs the sounds are skipped as well.
    if (m_ExplosivePrefabArray.empty()) return;
    const Vec3 position = f_Private_CheckHitPosition(hitGO) + k_ExplosionLift;
    for (const std::string& prefabName : m_ExplosivePrefabArray) {
        startRoutine(f_Protected_CoolDown_ActiveGameObject(
            cResourceController::Instance()->f_InstantiateAt(prefabName, position)));
    }
    for (const std::string& soundName : m_ExplosiveSoundArray)
        cSoundController::Instance()->f_Public_PlaySound(soundName);
}

Vec3 cBaseBulletMovement::f_Private_CheckHitPosition(NodeRef hitGO) const {
    const Vec3 position = node().position();
    // A unit's volumes are on its children, so only the ground is worth a ray.
    if (!hitGO || !hitGO->tryGet<platform::Collider>() || m_Direction == Vec3(0)) return position;

    // By the time of the contact the projectile may be below the surface. Falling straight down at
    // height -0.4, it casts from 4.6 to -1.4 and so still finds ground at 0.
    const platform::Ray flight{position - k_HitRayBehind * m_Direction, m_Direction};
    for (const platform::RayHit& hit : platform::physics().raycastAll(flight, k_HitRayLength)) {
        // Other nodes may lie along the ray; only a hit on the touched one counts, and otherwise
        // the projectile's own position is used.
        if (hit.node == hitGO) return hit.point;
    }
    return position;
}

/// Starts an effect over, now that it is in its place.
Routine cBaseBulletMovement::f_Protected_CoolDown_ActiveGameObject(NodeRef go) {
    go->setActive(false);
    co_await endOfFrame();
    // The effect may have been destroyed during the wait.
    if (go) go->setActive(true);
}

// The end of the flight

void cBaseBulletMovement::f_Protected_Disable() {
    // The life timer, a hit and a missing aim can all lead here; clearing the flag in the same
    // step lets just the first of them start the parking.
    if (std::exchange(m_IsActive, false)) f_Private_DelayToDestroy();
}

void cBaseBulletMovement::f_Private_DelayToDestroy() {
    if (const NodeRef effect = node().find("effect")) effect->setActive(false);
    // The flag is already cleared, so update does not move the node back into its flight.
    node().setPosition(k_ParkingPosition);
    after("f_Private_DestroyBullet", k_ParkingTime, [this] { f_Private_DestroyBullet(); });
}

void cBaseBulletMovement::f_Private_DestroyBullet() {
    // The node may be used again from the pool, and its next flight would otherwise be invisible.
    if (const NodeRef effect = node().find("effect")) effect->setActive(true);
    cResourceController::Instance()->f_Pool_Disable_Or_Destroy(node());
}

}  // namespace duskwend
