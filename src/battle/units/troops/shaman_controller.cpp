/*
 * Adds a repeated summoning to the walking shooter. A cast needs an open gate, a moment between
 * actions and few enough living mummies; starting it shuts the gate and sets the delay timer, and
 * the skill event spawns the mummies and records them for the next count.
 */
#include "battle/units/troops/shaman_controller.h"

namespace duskwend {
namespace {

// The limit is tested before a cast and not during it: with 3 alive and a summon total of 2, the
// cast goes ahead and leaves 5.
constexpr std::size_t k_EnoughMummies = 4;
/// Mummies rise on an arc in front of the Shaman.
constexpr float k_SummonRadius = 2;

}  // namespace

void cShamanController::OnInit(short charIndex, Handle<cTraderController> traderCtrl) {
    cWalkingRangeCharacterController::OnInit(charIndex, traderCtrl);
    m_DetailProperties = node().get<cShamanProperties>();
    m_AOEDamageRadius = f_Protected_CardValue("RAD", m_DetailProperties->m_AOEDamageRadius);
    m_MummyLevel = f_Protected_CardValueAtLevel("MML", 0, m_DetailProperties->m_SummonLevel);
    m_SummonTotal = f_Protected_CardValue("SMC", m_DetailProperties->m_SummonTotal);
}

bool cShamanController::f_Protected_Virtual_Skill_CanCastSkill() {
    if (!m_CanSummon || !f_Protected_Common_IsBetweenActions()) return false;
    // References to marks that are gone compare equal to an empty one, and are dropped before the
    // count.
    std::erase(m_ChildList, NodeRef());
    return m_ChildList.size() < k_EnoughMummies;
}

void cShamanController::f_Protected_Virtual_Skill_ChangeToCastSkillState() {
    m_CanSummon = false;
    // The delay runs from the start of the cast, not from the moment the mummies rise.
    after("f_Private_Callback_DelaySummonSkill", m_DetailProperties->m_SummonDelayTime,
          [this] { f_Private_Callback_DelaySummonSkill(); });
    cWalkingRangeCharacterController::f_Protected_Virtual_Skill_ChangeToCastSkillState();
}

void cShamanController::f_Protected_Virtual_Skill_ProcessSkillEvent() {
    const std::vector<Vec3> graves =
        f_Unit_SummonSpotsAhead(m_CurrentPosition, node().forward(), k_SummonRadius, m_SummonTotal);
    const CHARACTER_SETTINGS settings = f_Unit_SummonSettings(_characterJobType(), m_MummyLevel);
    for (const Vec3& position : graves) {
        const NodeRef mummy = f_Unit_Spawn(CHAR_CARD_ID::C011_MUMMY, position, settings);
        // The mark inside the mummy is kept rather than the mummy, so she counts for as long as
        // that mark exists.
        if (mummy) m_ChildList.push_back(mummy->find(k_AliveMarkName));
    }
}

}  // namespace duskwend
