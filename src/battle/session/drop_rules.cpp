/*
 * Answers drop questions by casting rays straight down onto layers of the physics scene, and picks
 * random places on a ring. The functions keep no state of their own, but they depend on the
 * colliders present and on the world's random generator.
 */
#include "battle/session/drop_rules.h"

#include "platform/physics/physics.h"
#include "shell/battle_types.h"

namespace duskwend {
namespace {

constexpr float k_ZoneRayRaise = 30;
constexpr float k_AirRayRaise = 10;
constexpr float k_RayLength = 40;

bool f_IsFlyer(CARD_ID cardID) {
    using enum CHAR_CARD_ID;
    return cardID == C006_DODO || cardID == C010_CONCA || cardID == C012_CONCACON;
}

bool f_LiesIn(LAYER_INDEX zone, Vec3 point) {
    return platform::physics().raycastDown(point, k_ZoneRayRaise, k_RayLength, f_LayerMask(zone)).has_value();
}

}  // namespace

bool f_Drop_IsTroopAllowed(Vec3 groundPoint) {
    // A point in neither volume is allowed as well.
    return f_LiesIn(LAYER_INDEX::YES_DROP_ZONE, groundPoint) || !f_LiesIn(LAYER_INDEX::NO_DROP_ZONE, groundPoint);
}

std::optional<Vec3> f_Drop_SpawnPoint(CARD_ID cardID, Vec3 groundPoint) {
    if (!f_IsFlyer(cardID)) return groundPoint;
    const auto air =
        platform::physics().raycastDown(groundPoint, k_AirRayRaise, k_RayLength, f_LayerMask(LAYER_INDEX::AIR));
    if (!air) return std::nullopt;
    return air->point;
}

std::vector<Vec3> f_Drop_DrawSpots(const SPOT_RING& ring, int total, const std::function<bool(Vec3)>& isFit) {
    std::vector<float> angles;
    for (int step = 0; step < ring.m_Steps; ++step) {
        const float turn =
            static_cast<float>(step) * (ring.m_ToAngle - ring.m_FromAngle) / static_cast<float>(ring.m_Steps);
        // Four steps from 0 to 360 give 0, 90, 180 and 270; leaving out 360 avoids a second spot
        // at 0.
        angles.push_back(ring.m_FromAngle + turn);
    }

    std::vector<Vec3> spots;
    while (std::ssize(spots) < total && !angles.empty()) {
        const auto drawn = angles.begin() + world().random().range(0, static_cast<int>(angles.size()));
        const Vec3 spot = ring.m_Centre + platform::fromEuler({0, *drawn, 0}) * ring.m_Spoke;
        // Erased before the test, so a rejected angle is not tried again and the loop must end.
        angles.erase(drawn);
        if (isFit(spot)) spots.push_back(spot);
    }
    // A negative total becomes 0 here, as the cast would make it huge. The padding is not put to
    // isFit.
    spots.resize(static_cast<std::size_t>(std::max(total, 0)), ring.m_Centre);
    return spots;
}

}  // namespace duskwend
