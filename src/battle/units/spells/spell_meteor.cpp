/*
 * Drops the spell from above its target to the ground and strikes once on impact. f_Public_SetArgs
 * lifts the node, OnInit finds the landing point, and each fixedUpdate moves the meteor down and
 * tests for the landing. Clients run the same fall and explosion, but the list of victims and the
 * blow belong to the room.
 */
#include "battle/units/spells/spell_meteor.h"

#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "platform/physics/physics.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

const Vec3 k_Lift{0, 10, 0};
constexpr float k_GroundRayLength = 50;
constexpr float k_ImpactHeight = 0.1f;
const Vec3 k_ExplosionLift{0, 0.1f, 0};
/// A spent meteor waits out of sight, so that its copies on the clients can land too.
const Vec3 k_OutOfSight{0, -1000, 0};
constexpr float k_RemovalDelay = 1;

}  // namespace

void cSpellMeteor::configure(Fields& fields) {
    fields.read("m_Damage", m_Damage);
    fields.read("m_ExplosivePrefab", m_ExplosivePrefab);
    fields.read("m_Speed", m_Speed);
}

void cSpellMeteor::f_Public_SetArgs(CARD_LEVEL_DATA cardLevelData) {
    cSpellBase::f_Public_SetArgs(cardLevelData);
    // Each call lifts the node by another 10, so this has to run once per cast. readState does not
    // come through here.
    node().setPosition(node().position() + k_Lift);
}

void cSpellMeteor::OnInit() {
    f_Protected_ReadCardValue("DMG", m_Damage);
    // Must come first, since the ray for the ground starts at m_Position and the fall continues
    // from it.
    m_Position = node().position();
    f_Private_FindGroundPosition();
    f_Private_MarkGround();
}

void cSpellMeteor::f_Private_FindGroundPosition() {
    const auto ground =
        platform::physics().raycastDown(m_Position, 0, k_GroundRayLength, f_LayerMask(LAYER_INDEX::GROUND));
    // Without a hit it takes the height from before the lift: a meteor cast at height 2 starts at
    // 12 and lands at 2.
    m_GroundPosition = ground ? ground->point : m_Position - k_Lift;
}

void cSpellMeteor::f_Private_MarkGround() {
    if (const NodeRef decal = node().find("decal")) decal->setPosition(m_GroundPosition);
}

void cSpellMeteor::onTriggerEnter(Node& other) {
    if (!f_Protected_IsWorking()) return;
    const auto enemy = f_Protected_EnemyOf(other);
    // There is no exit handler, so a troop that walks away before the impact stays listed.
    if (enemy && enemy->m_MoveZone == MOVE_ZONE::GROUND) m_CharCtrlList.push_back(enemy);
    if (const auto trader = f_Protected_TraderOf(other, JOB_TYPE::ATTACKER)) m_TraderController = trader;
}

void cSpellMeteor::fixedUpdate() {
    if (m_IsDone) return;
    f_Private_Move();
    f_Private_CheckFinish();
}

void cSpellMeteor::f_Private_Move() {
    // The ground is the lower limit, so a long step cannot carry it through. At speed 20 a step of
    // 0.02 seconds falls 0.4, and from 0.3 above the ground it stops exactly on it.
    m_Position.y = std::max(m_Position.y - m_Speed * world().clock().delta(), m_GroundPosition.y);
    node().setPosition(m_Position);
    // The decal is a child and has just moved with the node, so it is put back on the ground.
    f_Private_MarkGround();
}

void cSpellMeteor::f_Private_CheckFinish() {
    if (m_Position.y - m_GroundPosition.y > k_ImpactHeight) return;
    f_Private_Explosive();
    if (!isClient()) f_Protected_Strike(m_Damage);
    // Keeps fixedUpdate from landing it again during the delay before removal.
    m_IsDone = true;
    node().setPosition(m_Position + k_OutOfSight);
    after("f_Callback_RemoveGO", k_RemovalDelay, [this] { f_Protected_End(); });
}

void cSpellMeteor::f_Private_Explosive() const {
    cResourceController::Instance()->f_InstantiateAt(m_ExplosivePrefab, m_Position + k_ExplosionLift);
}

}  // namespace duskwend
