// The register of units, and what troops and spells ask about the field.

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "battle/units/unit.h"
#include "battle/units/zones/invisible_zone_trigger.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

// The ray starts 5 above a spot and is 10 long, so it finds ground from 5 above the spot to 5
// below it.
constexpr float k_SummonRayRaise = 5;
constexpr float k_SummonRayLength = 10;
constexpr float k_GroupRadius = 2;
constexpr int k_GroupAngleSteps = 20;

bool f_IsInRadius(const Node& unit, Vec3 position, float radius, bool withMainZoneRadius) {
    // The model's local offset is added as it stands, without the unit's rotation or scale, so
    // distances are measured to the body and not to the node's origin.
    const Vec3 centre = unit.position() + unit.find("model")->localPosition();
    // The border itself counts as inside. With a radius of 3 and a main zone of 1, a unit is found
    // up to a distance of 4.
    return glm::distance(position, centre) <= radius + (withMainZoneRadius ? f_Unit_MainZoneRadius(unit) : 0);
}

/// Over a copy of the list, which an order may change.
void f_Order(UnitList troops, void (cCharacterController::*order)()) {
    for (const NodeRef& unit : troops) {
        // Entries that yield no troop controller are passed over.
        if (cCharacterController* troop = f_Unit_Troop(unit)) (troop->*order)();
    }
}

}  // namespace

// Enters a new unit in the full list and in its side's list, then starts it. Any side other than
// PROTECTOR is filed as an attacker, the same split that f_Public_GameObject_GetSideList makes.
void GS_ActionPhase::f_Public_GameObject_CharacterSpawned(NodeRef go, JOB_TYPE charType) {
    ++m_CharacterIndexCount;
    m_CharacterGO_FullList.push_back(go);
    (charType == JOB_TYPE::PROTECTOR ? m_CharacterGO_ProtectorList : m_CharacterGO_AttackerList).push_back(go);

    const Handle<cCharacterController> troop = go->get<cCharacterController>();
    // The record manager and the mode are handed over before OnInit, so that they are in place
    // when the unit starts up.
    troop->f_Public_Set_RecordManager(&m_RecordManager);
    troop->f_Public_Set_PlayingMode(f_Battle_Mode());
    troop->OnInit(m_CharacterIndexCount, m_TraderController);
}

// The side passed in is not used: the unit is looked for among the protectors first, then among
// the attackers. Its entry in the full list stays, because removing it would shift the index of
// each unit spawned later.
void GS_ActionPhase::f_Public_GameObject_CharacterDead(NodeRef charGO, CARD_ID, JOB_TYPE) {
    if (std::erase(m_CharacterGO_ProtectorList, charGO) == 0) std::erase(m_CharacterGO_AttackerList, charGO);
}

// An index outside the list, negative ones included, gives null. std::ssize is signed, so a
// negative index is not turned into a huge one by the comparison.
NodeRef GS_ActionPhase::f_Public_GameObject_GetCharacterFromList(int index) const {
    return index >= 0 && index < std::ssize(m_CharacterGO_FullList) ? m_CharacterGO_FullList[index] : nullptr;
}

// A reference to the live list, which grows and shrinks with spawns and deaths. Copy it before
// doing anything that may kill or spawn a unit while looping, as f_Order does.
const std::vector<NodeRef>& GS_ActionPhase::f_Public_GameObject_GetSideList(JOB_TYPE jobType) const {
    return jobType == JOB_TYPE::PROTECTOR ? m_CharacterGO_ProtectorList : m_CharacterGO_AttackerList;
}

void GS_ActionPhase::f_Public_GameObject_CharacterBreakInvisible() {
    for (const NodeRef& bush : f_Private_FindBushes()) {
        if (auto* zone = bush->tryGet<cInvisibleZoneTrigger>()) zone->f_Public_CheckDecal();
    }
}

std::vector<NodeRef> GS_ActionPhase::f_Private_FindBushes() const {
    // A copy of the child list, so the erasing below leaves the map itself as it is.
    std::vector<NodeRef> bushes = m_MapGO->find("collide")->children();
    std::erase_if(bushes, [](const NodeRef& child) { return child->name() != "collider_invisible_zone"; });
    return bushes;
}

// Null when the trader is out of reach, and also while there is no trader yet.
NodeRef GS_ActionPhase::f_Public_Find_TraderInRadius(Vec3 position, float radius, bool withMainZoneRadius) const {
    const bool isNear = m_TraderTransform && f_IsInRadius(*m_TraderTransform, position, radius, withMainZoneRadius);
    return isNear ? m_TraderTransform : nullptr;
}

// characterType names the side whose troops are wanted, not the side that asks.
std::vector<NodeRef> GS_ActionPhase::f_Public_Find_EnemyInRadius(JOB_TYPE characterType, Vec3 position, float radius,
                                                                 bool withMainZoneRadius) const {
    std::vector<NodeRef> found;
    // Without this test any other job type would be answered with the attackers, since
    // f_Public_GameObject_GetSideList falls back to them.
    if (characterType != JOB_TYPE::PROTECTOR && characterType != JOB_TYPE::ATTACKER) return found;
    for (const NodeRef& troop : f_Public_GameObject_GetSideList(characterType)) {
        if (troop && f_IsInRadius(*troop, position, radius, withMainZoneRadius)) found.push_back(troop);
    }
    return found;
}

std::vector<Vec3> GS_ActionPhase::f_Public_Find_SummonPosition(Vec3 charPosition, Vec3 charDirection, float radius,
                                                               int total, float fromAngle, float toAngle,
                                                               int totalDelta, LAYER_INDEX layer) const {
    // The direction is scaled by the radius, so it should have length 1 for the radius to hold.
    // The test passed along accepts a spot if a downward ray meets the given layer there.
    return f_Drop_DrawSpots({charPosition, radius * charDirection, fromAngle, toAngle, totalDelta}, total,
                            [layer](Vec3 spot) {
                                return platform::physics()
                                    .raycastDown(spot, k_SummonRayRaise, k_SummonRayLength, f_LayerMask(layer))
                                    .has_value();
                            });
}

std::vector<Vec3> GS_ActionPhase::f_Public_Find_GroupPosition(CARD_ID cardID, Vec3 position) const {
    // The group is laid out along the trader's forward axis, turned round when the player is the
    // attacker. The player's side decides this, not the card's.
    const Vec3 direction = m_TraderTransform->forward() * (f_Battle_IsPlayerAttacker() ? -1.0f : 1.0f);
    return f_Public_Find_SummonPosition(position, direction, k_GroupRadius, f_Battle_Card(cardID).m_Node["GC"].asInt(),
                                        0, 360, k_GroupAngleSteps, LAYER_INDEX::GROUND);
}

// Passing the member list by value gives f_Order its own copy, so an order that leads to a death
// cannot upset the loop.
void GS_ActionPhase::f_Private_AttackProcess() {
    f_Order(m_CharacterGO_AttackerList, &cCharacterController::f_Public_Common_TargetTraderFromInvisible);
}

void GS_ActionPhase::f_Private_ProtectProcess() {
    f_Order(m_CharacterGO_ProtectorList, &cCharacterController::f_Public_Common_ProtectTrader);
}

}  // namespace duskwend
