#pragma once

#include <map>
#include <optional>
#include <vector>

#include "master/calendar.h"
#include "platform/assets/assets.h"

// What a battle against a bot can have been, worked out from the game's own data.
//
// The client plays a bot battle on its own and only claims its result, so the master cannot watch it: it can only
// refuse what no battle could have been. Both bounds below are such that an honest battle never falls short of them.
//
// A battle ends in one of two ways, and each has a shortest length:
// - The trader reaches the village. It walks the whole road at its one pace, which nothing in a battle quickens.
// - The trader falls. No attacker does more harm than by spending every point of energy the moment it comes on the
//   troop that does the most harm for its cost, at the highest level of the attacker's troops, as if that troop stood
//   by the trader from the start, never missed and struck nothing but critical blows. The trader's lowest hit points
//   then last so long. Spells are not reckoned in: the fall is put no later than the first moment at which any spell
//   comes off its cool-down.
// Both are counted from the moment the bot is handed out, before the battle even loads, on the master's own clock and
// as finely as it tells the time.
//
// What a player can do in a battle of some length is bounded the same way: troop drops by the energy that the battle
// has given by then (each drop costs at least the cheapest troop), spells by their cool-downs.
namespace master {

/// A room closes this long after it opens, and no battle takes longer.
constexpr Time kLongestBattle = 180;

/// The most that one player can do in one battle.
struct BattleReach {
    /// Troop cards.
    int drops = 0;
    /// The troops that those put on the field: some cards bring a group.
    int troops = 0;
    /// Spell cards.
    int casts = 0;
};

class BattleLimits {
public:
    /// Throws when the tables or a map's road are missing or broken.
    static BattleLimits load(platform::Assets& assets);

    /// The fewest whole seconds on the master's clock from handing out a bot on that map to an honest claim for the
    /// battle. A claim a fraction of a second short of them is refused.
    /// The attacker's level is that of its best troop card, when it is known.
    Time shortestClaim(int map, bool traderFell, std::optional<int> attackersLevel = std::nullopt) const;
    /// What a player can have done in a battle that is claimed so many seconds after its bot was handed out.
    BattleReach reachWithin(double claimedAfter) const;

private:
    std::map<int, Time> shortestWalks_;
    /// By the level of the attacker's troops.
    std::vector<Time> shortestFalls_;
    double cheapestTroop_ = 1;
    double mostTroopsPerEnergy_ = 1;
    std::vector<double> spellCooldowns_;
};

}  // namespace master
