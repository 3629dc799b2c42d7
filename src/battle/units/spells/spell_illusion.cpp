/*
 * Summons a wave of troops every m_DeltaTime seconds until the duration is over. Each wave draws
 * one circle around the spell, asks f_Drop_DrawSpots for spots on it that pass the ground test,
 * and spawns a randomly drawn card on each spot.
 */
#include "battle/units/spells/spell_illusion.h"

#include "battle/session/drop_rules.h"
#include "battle/units/unit.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

constexpr std::array k_Cards{CHAR_CARD_ID::C001_BIG_CROOD, CHAR_CARD_ID::C002_MONKEY, CHAR_CARD_ID::C005_SPEAR_LADY,
                             CHAR_CARD_ID::C006_DODO};
constexpr int k_SpotsOnCircle = 10;
constexpr float k_GroundRayRaise = 10;
constexpr float k_GroundRayLength = 50;

bool f_IsOverDryGround(Vec3 point) {
    // The ray gets a raise of 10, so ground that lies somewhat higher than the point can be found
    // too. A hit on the ground layer is not enough: the collider's name must also begin with
    // "collider_ground".
    const auto hit =
        platform::physics().raycastDown(point, k_GroundRayRaise, k_GroundRayLength, f_LayerMask(LAYER_INDEX::GROUND));
    return hit && hit->node->name().starts_with("collider_ground");
}

}  // namespace

void cSpellIllusion::configure(Fields& fields) {
    fields.read("m_SummonCount", m_SummonCount);
    fields.read("m_SummonRadius", m_SummonRadius);
    fields.read("m_DeltaTime", m_DeltaTime);
    fields.read("m_DurationTime", m_DurationTime);
}

void cSpellIllusion::OnInit() {
    f_Protected_ReadCardValue("CNT", m_SummonCount);
    f_Protected_ReadCardValue("RAD", m_SummonRadius);
    f_Protected_ReadCardValue("DT", m_DeltaTime);
    f_Protected_ReadCardValue("DUR", m_DurationTime);
    f_Protected_FadeBefore(m_DurationTime);
    after("f_Callback_SummonDone", m_DurationTime, [this] { f_Protected_End(); });
    f_Protected_Repeat("f_Callback_Summon", m_DeltaTime, [this] { f_Callback_Summon(); });
}

void cSpellIllusion::f_Callback_Summon() {
    // The timers run on clients as well, so without this each copy would summon its own wave.
    if (isClient()) return;
    const CHARACTER_SETTINGS settings = f_Unit_SummonSettings(_jobType(), -1);
    for (const Vec3& position : f_Private_FindSummonPosition(node().position(), m_SummonCount)) {
        // The upper bound must be exclusive: with four cards, only 0 to 3 are valid indices.
        const int drawn = world().random().range(0, static_cast<int>(k_Cards.size()));
        f_Unit_Spawn(k_Cards[drawn], position, settings);
    }
}

std::vector<Vec3> cSpellIllusion::f_Private_FindSummonPosition(Vec3 position, int total) const {
    // The length is drawn once for the wave and shared by its spots. With a radius of 3, one wave
    // may use 1.2 and the next 2.7.
    const Vec3 spoke = node().forward() * world().random().range(0.0f, m_SummonRadius);
    return f_Drop_DrawSpots({.m_Centre = position, .m_Spoke = spoke, .m_Steps = k_SpotsOnCircle}, total,
                            f_IsOverDryGround);
}

}  // namespace duskwend
