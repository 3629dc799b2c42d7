/*
 * Steers a projectile towards one unit, found by its registry index, and turns the node to face
 * its flight. Setup on the creator's side and the start on a client both end in the same
 * preparation, which picks the target or falls back to the owner's forward direction. Each frame
 * then steers before it moves. Contacts of the main volume are filtered down to the target, and
 * the splash variants turn that one hit into area damage.
 */
#include "battle/units/bullets/target_bullet_movement.h"

#include "battle/session/action_phase.h"

namespace duskwend {
namespace {

// These two bits and the base class's bit 1 share one mask, so the three must stay distinct.
constexpr std::uint32_t k_TargetBit = 2;
constexpr std::uint32_t k_OwnerBit = 4;

}  // namespace

void cTargetBulletMovement::f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                                  const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex,
                                                  short ownerIndex) {
    cBaseBulletMovement::f_Public_Setting_Args(tagIndex, ownerGO, damageInfo, ownerCardInfo);
    setSynced(m_TargetCharIndex, targetIndex, k_TargetBit);
    setSynced(m_OwnerCharIndex, ownerIndex, k_OwnerBit);
    // Comes last, because it needs the start position recorded by the base call and both indices.
    f_Private_PreCalculateVariables();
}

void cTargetBulletMovement::onStartClient() {
    cBaseBulletMovement::onStartClient();
    f_Private_PreCalculateVariables();
}

bool cTargetBulletMovement::writeState(platform::net::Writer& writer, bool isInitial) {
    const bool baseHasChanged = cBaseBulletMovement::writeState(writer, isInitial);
    // An update repeats the full mask after the base class's part, and the reader takes it even if
    // neither index follows. If only the tag changed, the mask 1 is written twice and no index is
    // sent.
    const std::uint32_t bits = isInitial ? k_TargetBit | k_OwnerBit : dirtyBits();
    if (!isInitial) writer.writePacked(bits);
    if (bits & k_TargetBit) writer.writePacked(m_TargetCharIndex);
    if (bits & k_OwnerBit) writer.writePacked(m_OwnerCharIndex);
    return baseHasChanged || bits != 0;
}

void cTargetBulletMovement::readState(platform::net::Reader& reader, bool isInitial) {
    cBaseBulletMovement::readState(reader, isInitial);
    const std::uint32_t bits = isInitial ? k_TargetBit | k_OwnerBit : reader.readPacked();
    if (bits & k_TargetBit) m_TargetCharIndex = reader.readPackedInt();
    if (bits & k_OwnerBit) m_OwnerCharIndex = reader.readPackedInt();
}

void cTargetBulletMovement::f_Private_PreCalculateVariables() {
    const auto battle = GS_ActionPhase::Instance();
    m_TargetGO = battle->f_Public_GameObject_GetCharacterFromList(m_TargetCharIndex);
    if (m_TargetGO) {
        // The offset is taken once, while the target's position is read anew in every frame.
        m_DeltaPosition = f_Unit_ChestOffset(*m_TargetGO);
    } else {
        // The owner is looked up by index because a client receives no owner reference. If it is
        // missing too, there is no direction to fly in, and the flight is given up.
        m_OwnerGO = battle->f_Public_GameObject_GetCharacterFromList(m_OwnerCharIndex);
        m_IsAimless = !m_OwnerGO;
        if (m_OwnerGO) m_Direction = m_OwnerGO->forward();
    }
    // Turns the node at once, so that it faces the right way before its first movement.
    f_Private_Steer();
}

void cTargetBulletMovement::f_Private_Steer() {
    // Without a target the last direction stays, which makes the flight go straight on.
    if (m_TargetGO) m_Direction = platform::directionOf(m_TargetGO->position() + m_DeltaPosition - m_CurrentPosition);
    node().setRotation(platform::lookRotation(m_Direction));
}

void cTargetBulletMovement::f_Protected_Moving() {
    f_Private_Steer();
    // At speed 6 a frame of 0.5 seconds allows 3; with the target 1 away, the projectile moves 1
    // and stops there.
    const float way = m_Speed * world().clock().delta();
    // However long the frame, the projectile does not leap over its target.
    m_CurrentPosition = m_TargetGO
                            ? platform::moveTowards(m_CurrentPosition, m_TargetGO->position() + m_DeltaPosition, way)
                            : m_CurrentPosition + m_Direction * way;
    node().setPosition(m_CurrentPosition);
}

void cTargetBulletMovement::f_Public_TriggerEnterMainZone(Node& other) {
    // The first check matters once the target is gone: a volume without a unit could otherwise
    // equal the empty reference. From then on no contact counts, and the life timer ends the
    // flight.
    if (m_TargetGO && f_Unit_OfMainZone(other) == m_TargetGO) cBaseBulletMovement::f_Public_TriggerEnterMainZone(other);
}

void cSplashTargetBullet::f_Public_Setting_Args(TAG_INDEX tagIndex, NodeRef ownerGO, const DAMAGE_INFO& damageInfo,
                                                const CARD_PROPERTIES_INFO& ownerCardInfo, short targetIndex,
                                                short ownerIndex) {
    cTargetBulletMovement::f_Public_Setting_Args(tagIndex, ownerGO, damageInfo, ownerCardInfo, targetIndex, ownerIndex);
    // The radius comes from the owner, which the call above has stored.
    f_Protected_TakeSplashRadiusFromOwner();
}

void cSplashTargetBullet::f_Protected_MakeDamageSingle(NodeRef /*unit*/) {
    // The unit that was hit gets no damage of its own here; it is hurt as one of those inside the
    // splash volume. The effect and the end of the flight still follow in the base class.
    f_Protected_MakeDamageAOE();
}

}  // namespace duskwend
