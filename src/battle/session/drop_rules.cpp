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
    return f_LiesIn(LAYER_INDEX::YES_DROP_ZONE, groundPoint) || !f_LiesIn(LAYER_INDEX::NO_DROP_ZONE, groundPoint);
}

std::optional<Vec3> f_Drop_SpawnPoint(CARD_ID cardID, Vec3 groundPoint) {
    if (!f_IsFlyer(cardID)) return groundPoint;
    const auto air =
        platform::physics().raycastDown(groundPoint, k_AirRayRaise, k_RayLength, f_LayerMask(LAYER_INDEX::AIR));
    if (!air) return std::nullopt;
    return air->point;
}

}  // namespace duskwend
