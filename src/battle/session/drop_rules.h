#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/card_id.h"
#include "shell/prelude.h"

// Where a card may land. The player's device and the room judge a drop by these same rules.

namespace duskwend {

/// Whether a troop may be put down on this point of the ground. A yes-drop volume overrules a no-drop volume, which
/// lets a marker forbid the whole field but for a circle. Spells ignore both.
bool f_Drop_IsTroopAllowed(Vec3 groundPoint);

/// Where a card dropped on this point of the ground appears: flyers in the air above it, and nowhere if there is none.
std::optional<Vec3> f_Drop_SpawnPoint(CARD_ID cardID, Vec3 groundPoint);

/// The spots at the end of `spoke` as it turns about `centre`, in `steps` steps from one angle to just short of the
/// other.
struct SPOT_RING {
    Vec3 m_Centre;
    Vec3 m_Spoke;
    float m_FromAngle = 0;
    float m_ToAngle = 360;
    int m_Steps = 0;
};

/// Draws `total` of a ring's spots at random, each at most once and only if it `isFit`. The centre makes up for the
/// rest.
std::vector<Vec3> f_Drop_DrawSpots(const SPOT_RING& ring, int total, const std::function<bool(Vec3)>& isFit);

}  // namespace duskwend
