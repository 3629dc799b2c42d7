#include "master/battle_limits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <ranges>
#include <span>

#include "platform/core/error.h"

namespace master {
namespace {

using platform::Json;

/// The battle screen's energy: so much when the trader appears, then so much a second up to each time. The cap on
/// the energy held is left out, since it only ever takes away.
constexpr double kStartingEnergy = 15;
struct EnergyPace {
    double until = 0;
    double perSecond = 0;
};
constexpr EnergyPace kEnergyPaces[] = {{60, 1}, {120, 2}, {std::numeric_limits<double>::infinity(), 3}};

/// Fine enough beside the whole seconds that a bound is given in.
constexpr double kStep = 0.01;

/// All the energy that a battle has given a side after so many seconds.
double energyAfter(double seconds) {
    double energy = kStartingEnergy;
    double from = 0;
    for (const auto& [until, perSecond] : kEnergyPaces) {
        energy += perSecond * std::max(0.0, std::min(seconds, until) - from);
        from = until;
    }
    return energy;
}

/// A bound is kept in whole seconds, cut down, and one less for the game's own sums of small steps. The claim's age is
/// judged against it as finely as the master's clock tells it.
Time inWholeSeconds(double seconds) {
    return std::max<Time>(static_cast<Time>(std::floor(seconds)) - 1, 0);
}

double length(const Json& from, const Json& to) {
    double squares = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) squares += std::pow(to[axis].asDouble() - from[axis].asDouble(), 2);
    return std::sqrt(squares);
}

/// The length of the road that a map's trader walks: its way-points p0, p1, ... in the order of their numbers.
double roadLength(const Json& map, const std::string& name) {
    std::map<int, Json> points;
    for (const auto& [pointName, point] : map["children"]["trade_path"]["children"].members()) {
        int number = -1;
        const char* const digits = pointName.data() + 1;
        const auto [end, error] = std::from_chars(digits, pointName.data() + pointName.size(), number);
        if (!pointName.starts_with('p') || error != std::errc() || end != pointName.data() + pointName.size() ||
            !points.emplace(number, point["position"]).second) {
            throw platform::Error("the road of {} has a way-point named \"{}\"", name, pointName);
        }
    }
    if (points.size() < 2 || points.rbegin()->first != std::ssize(points) - 1)
        throw platform::Error("the road of {} needs way-points p0 to p{} and no gaps", name, points.size() - 1);

    double total = 0;
    for (auto point = std::next(points.begin()); point != points.end(); ++point)
        total += length(std::prev(point)->second, point->second);
    return total;
}

double lowestTraderHitPoints(const Json& accountLevels) {
    double lowest = std::numeric_limits<double>::infinity();
    for (const Json& level : accountLevels.items()) lowest = std::min(lowest, level["THP"].asDouble());
    if (!std::isfinite(lowest) || lowest <= 0)
        throw platform::Error("account_levels.json gives the trader no hit points");
    return lowest;
}

/// Damage a second for each point of energy, with troops of that level or their top one, and every blow as critical as
/// it can be. The summoned troops are among them, as if they cost energy too, which they bring in no faster than that.
double mostHarmPerEnergy(const Json& troops, std::size_t level) {
    double most = 0;
    for (const Json& troop : troops.items()) {
        const std::span<const Json> byLevel = troop["DMGLVU"].items();
        if (byLevel.empty()) continue;
        const double perBlow =
            byLevel[std::min(level, byLevel.size() - 1)].asDouble() * std::max(1.0, troop["CM"].asDouble(1));
        most = std::max(most, troop["GC"].asDouble(1) * perBlow / troop["AS"].asDouble() / troop["C"].asDouble());
    }
    return most;
}

/// How long the trader lasts when the harm grows with the energy spent so far, counting the energy at the end of each
/// step for the whole step, and at most until `firstSpell`.
double secondsToFell(double hitPoints, double harmPerEnergy, double firstSpell) {
    double seconds = 0;
    for (double harm = 0; harm < hitPoints && seconds < firstSpell; seconds += kStep)
        harm += harmPerEnergy * energyAfter(seconds + kStep) * kStep;
    return std::min(seconds, firstSpell);
}

}  // namespace

BattleLimits BattleLimits::load(platform::Assets& assets) {
    const Json troops = assets.readJson("tables/troops.json");
    const Json spells = assets.readJson("tables/spells.json");
    BattleLimits limits;

    limits.cheapestTroop_ = std::numeric_limits<double>::infinity();
    limits.mostTroopsPerEnergy_ = 0;
    for (const Json& troop : troops.items()) {
        const double cost = troop["C"].asDouble();
        if (cost <= 0 || troop["AS"].asDouble() <= 0) throw platform::Error("troops.json has a troop for nothing");
        limits.cheapestTroop_ = std::min(limits.cheapestTroop_, cost);
        limits.mostTroopsPerEnergy_ = std::max(limits.mostTroopsPerEnergy_, troop["GC"].asDouble(1) / cost);
    }
    for (const Json& spell : spells.items()) limits.spellCooldowns_.push_back(spell["C"].asDouble());
    if (troops.items().empty() || std::ranges::any_of(limits.spellCooldowns_, [](double c) { return c <= 0; }))
        throw platform::Error("the troop and spell catalogues need troops, and spells that cool down");

    const double hitPoints = lowestTraderHitPoints(assets.readJson("tables/account_levels.json"));
    double firstSpell = static_cast<double>(kLongestBattle);
    for (const double cooldown : limits.spellCooldowns_) firstSpell = std::min(firstSpell, cooldown);
    std::size_t levels = 1;
    for (const Json& troop : troops.items()) levels = std::max(levels, troop["DMGLVU"].items().size());
    for (std::size_t level = 0; level < levels; ++level) {
        limits.shortestFalls_.push_back(
            inWholeSeconds(secondsToFell(hitPoints, mostHarmPerEnergy(troops, level), firstSpell)));
    }

    const double pace = assets.readJson("templates/battle/trader.json")["cTraderController"]["m_MoveSpeed"].asDouble();
    if (pace <= 0) throw platform::Error("the trader's template gives it no pace");
    for (const std::string& path : assets.list("templates/maps")) {
        const std::string name = platform::assetName(path);
        int map = 0;
        const auto [end, error] = std::from_chars(name.data() + 3, name.data() + name.size(), map);
        if (!name.starts_with("map") || error != std::errc() || end != name.data() + name.size()) continue;
        limits.shortestWalks_[map] = inWholeSeconds(roadLength(assets.readJson(path), name) / pace);
    }
    if (limits.shortestWalks_.empty()) throw platform::Error("templates/maps holds no map with a road");
    return limits;
}

Time BattleLimits::shortestClaim(int map, bool traderFell, std::optional<int> attackersLevel) const {
    if (traderFell) {
        const int top = static_cast<int>(shortestFalls_.size()) - 1;
        return shortestFalls_[static_cast<std::size_t>(std::clamp(attackersLevel.value_or(top), 0, top))];
    }
    const auto walk = shortestWalks_.find(map);
    // A map that this master does not know may be short: the shortest road will do.
    if (walk == shortestWalks_.end()) return std::ranges::min(shortestWalks_ | std::views::values);
    return walk->second;
}

BattleReach BattleLimits::reachWithin(double claimedAfter) const {
    // One second more for the game's own sums of small steps, as in the shortest claims.
    const double seconds = std::clamp(claimedAfter + 1, 0.0, static_cast<double>(kLongestBattle));
    const double energy = energyAfter(seconds);
    BattleReach reach{static_cast<int>(energy / cheapestTroop_), static_cast<int>(energy * mostTroopsPerEnergy_), 0};
    // Every spell starts on its cool-down, and can be cast once at the end of each.
    for (const double cooldown : spellCooldowns_) reach.casts += static_cast<int>(seconds / cooldown);
    return reach;
}

}  // namespace master
