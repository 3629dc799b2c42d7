/*
 * Moves a projectile along a parabola that is computed once, at launch, from its start and its
 * target's position. Setup sends the target's index and then aims; a missing target marks the
 * projectile as aimless, and the base class ends it. Each frame adds to the distance flown over
 * the ground and derives the height from it. The splash variant ignores unit contacts and deals
 * its area damage on touching the ground.
 */
#include "battle/units/bullets/curve_bullet_movement.h"

#include "battle/session/action_phase.h"

namespace duskwend {
namespace {

// Bit 1 belongs to the base class, whose dirty mask is shared.
constexpr std::uint32_t k_TargetBit = 2;

/// Above the start, half-way to the target.
constexpr float k_ArcHeight = 6;
/// The way that is flown at m_Speed. Others are flown faster or slower, so that all take about as long.
constexpr float k_StandardWay = 10;
// Below this the way over the ground is treated as zero, which keeps the divisions for the arc
// away from tiny numbers.
constexpr float k_ShortestWay = 0.01f;

}  // namespace

void cCurveBulletMovement::f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                                 const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex) {
    cBaseBulletMovement::f_Public_Setting_Args(tagIndex, ownerGO, damageInfo, ownerCardInfo);
    setSynced(m_TargetOwnerIndex, targetIndex, k_TargetBit);
    // Aiming needs both the index just stored and the node in its starting place.
    f_Protected_AimAtTarget();
}

bool cCurveBulletMovement::writeState(platform::net::Writer& writer, bool isInitial) {
    const bool baseHasChanged = cBaseBulletMovement::writeState(writer, isInitial);
    const bool hasTarget = isInitial || (dirtyBits() & k_TargetBit);
    // An update carries the whole mask twice, once for each class. If only the target changed, it
    // is written as 2, 2, index; readState must consume both masks in this order.
    if (!isInitial) writer.writePacked(dirtyBits());
    if (hasTarget) writer.writePacked(m_TargetOwnerIndex);
    return baseHasChanged || hasTarget;
}

void cCurveBulletMovement::readState(platform::net::Reader& reader, bool isInitial) {
    cBaseBulletMovement::readState(reader, isInitial);
    if (isInitial || (reader.readPacked() & k_TargetBit)) m_TargetOwnerIndex = reader.readPackedInt();
}

void cCurveBulletMovement::f_Protected_AimAtTarget() {
    const NodeRef target = GS_ActionPhase::Instance()->f_Public_GameObject_GetCharacterFromList(m_TargetOwnerIndex);
    m_IsAimless = !target;
    // The position is taken once, so the arc does not follow a target that moves.
    if (target) f_Protected_CalculateValue(target->position() + platform::kUp);
}

void cCurveBulletMovement::f_Protected_CalculateValue(Vec3 targetPosition) {
    m_FirstPosition = Vec3(0);
    m_OriginalPosition = node().position();
    const Vec3 way = targetPosition - m_OriginalPosition;
    const float wayOverGround = glm::length(Vec2(way.x, way.z));

    m_FallsStraightDown = wayOverGround < k_ShortestWay;
    if (m_FallsStraightDown) {
        m_Direction = -platform::kUp;
        return;
    }
    m_Direction = glm::normalize(Vec3(way.x, targetPosition.y, way.z));
    m_CurveSpeed = m_Speed * glm::length(way) / k_StandardWay;
    // The curve passes through the start, k_ArcHeight at half-way and the target at the full way.
    // For a level way of 10, m_A is -0.24 and m_B is 2.4: after 5 the height is -6 + 12 = 6, after
    // 10 it is 0.
    m_A = 2 * (way.y - 2 * k_ArcHeight) / (wayOverGround * wayOverGround);
    m_B = (4 * k_ArcHeight - way.y) / wayOverGround;
}

void cCurveBulletMovement::f_Protected_Moving() {
    const float seconds = world().clock().delta();
    if (m_FallsStraightDown) {
        m_FirstPosition += m_Direction * m_Speed * seconds;
    } else {
        m_FirstPosition += m_Direction * m_CurveSpeed * seconds;
        const float flown = glm::length(Vec2(m_FirstPosition.x, m_FirstPosition.z));
        // The height replaces whatever the step added to y. Past the target the curve keeps
        // falling: in the example above, 12 over the ground gives (-2.88 + 2.4) * 12 = -5.76.
        m_FirstPosition.y = (m_A * flown + m_B) * flown;
    }
    node().setPosition(m_OriginalPosition + m_FirstPosition);
}

void cChunRiderBullet::f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                             const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex) {
    cCurveBulletMovement::f_Public_Setting_Args(tagIndex, ownerGO, damageInfo, ownerCardInfo, targetIndex);
    // This has to follow the base call, which stores the owner that the radius is read from.
    f_Protected_TakeSplashRadiusFromOwner();
}

void cChunRiderBullet::onStartClient() {
    cCurveBulletMovement::onStartClient();
    // The arc itself is not sent; the client works it out from the target index and its own copy
    // of the battle.
    f_Protected_AimAtTarget();
}

void cChunRiderBullet::f_Protected_BulletHitWall(NodeRef wall) {
    // The area damage comes first, while the projectile is still at the spot; the base call may
    // end the flight and park it.
    f_Protected_MakeDamageAOE();
    cCurveBulletMovement::f_Protected_BulletHitWall(wall);
}

}  // namespace duskwend
