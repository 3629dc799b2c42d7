#pragma once

#include <optional>

#include "data/card_id.h"
#include "shell/prelude.h"

// Where a card may land. The player's device and the room judge a drop by these same rules.

namespace duskwend {

/// Whether a troop may be put down on this point of the ground. A yes-drop volume overrules a no-drop volume, which
/// lets a marker forbid the whole field but for a circle. Spells ignore both.
bool f_Drop_IsTroopAllowed(Vec3 groundPoint);

/// Where a card dropped on this point of the ground appears: flyers in the air above it, and nowhere if there is none.
std::optional<Vec3> f_Drop_SpawnPoint(CARD_ID cardID, Vec3 groundPoint);

}  // namespace duskwend
