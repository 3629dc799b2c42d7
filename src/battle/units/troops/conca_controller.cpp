/*
 * Adds a burst radius to the flying shooter and, at its death, spawns a ring of units before the
 * base class deals with the death itself. OnInit settles the number and level of those units,
 * which the death only reads.
 */
#include "battle/units/troops/conca_controller.h"

#include "battle/session/action_phase.h"

namespace duskwend {
namespace {

constexpr float k_SplitRadius = 2;

}  // namespace

void cConcaController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cFlyingRangeCharacterController::OnInit(charIndex, traderCtrl);
    const auto testing = node().get<cConcaProperties>();
    m_AOEDamageRadius = f_Protected_CardValue("RAD", testing->m_AOEDamageRadius);
    m_DeadSplitCount = f_Protected_CardValue("DSC", testing->m_DeadSpliterTotal);
    m_ConcaConLevel = f_Protected_CardValueAtLevel("CCCL", -1, testing->m_ConcaconLevel);
}

void cConcaController::f_Protected_Virtual_Common_ProcessDead() {
    // Position, heading and side are read before the base class processes the death. The ring
    // spans the full 0 to 360 degrees in the air layer.
    const std::vector<Vec3> ring = GS_ActionPhase::Instance()->f_Public_Find_SummonPosition(
        m_CurrentPosition, node().forward(), k_SplitRadius, m_DeadSplitCount, 0, 360, m_DeadSplitCount,
        LAYER_INDEX::AIR);
    const CHARACTER_SETTINGS settings = f_Unit_SummonSettings(_characterJobType(), m_ConcaConLevel);
    // One unit is spawned for each position returned, all with the same settings.
    for (const Vec3& position : ring) f_Unit_Spawn(CHAR_CARD_ID::C012_CONCACON, position, settings);
    cFlyingRangeCharacterController::f_Protected_Virtual_Common_ProcessDead();
}

}  // namespace duskwend
