// How often each side wins when two scripted players meet at equal levels with random decks, and how often a new
// player beats the first bots that the master hands out.

#include <fmt/core.h>

#include <map>
#include <numeric>

#include "budget.h"
#include "platform/assets/assets.h"
#include "support/scripted_battle.h"

namespace duskwend::bench {
namespace {

constexpr int kBattlesPerMap = 200;
constexpr int kBattlesAgainstNobody = 10;
constexpr int kBattlesPerBot = 100;
/// Not those on which the recorder tried the first bots out.
constexpr std::uint64_t kFirstBotsSeed = 7000;

using Results = std::vector<ScriptedBattle::Result>;

/// The battles go round the ranks, and so from starter decks to all cards, and round the levels.
Results playSeries(int map, int count, std::optional<JOB_TYPE> idleSide = {}) {
    std::vector<ScriptedBattle> battles;
    for (int i = 0; i < count; ++i) {
        battles.push_back({.map = map,
                           .seed = static_cast<std::uint64_t>(1000 * map + i),
                           .rank = 1 + i % kTopRank,
                           .level = i % 4 * 4,
                           .idleSide = idleSide});
    }
    return playAll(battles);
}

double percentWonBy(JOB_TYPE side, const Results& results) {
    const auto wins = std::ranges::count(results, side, &ScriptedBattle::Result::winner);
    return 100.0 * static_cast<double>(wins) / static_cast<double>(results.size());
}

/// A card far from 50% is too strong or too weak for its price.
void printCardWinRates(const Results& results) {
    struct Tally {
        int played = 0, won = 0;
    };
    std::map<CARD_ID, std::map<JOB_TYPE, Tally>> tallies;
    for (const ScriptedBattle::Result& result : results) {
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
            for (const CARD_ID card : side == JOB_TYPE::PROTECTOR ? result.protectorDeck : result.attackerDeck) {
                ++tallies[card][side].played;
                tallies[card][side].won += result.winner == side;
            }
        }
    }
    fmt::print("\n{:<22} {:>18} {:>18}\n", "Battles won with", "as protector", "as attacker");
    for (const auto& [card, sides] : tallies) {
        fmt::print("{:<22}", card._memberName());
        for (const auto& [side, tally] : sides)
            fmt::print(" {:>10}% of {:>3}", 100 * tally.won / tally.played, tally.played);
        fmt::print("\n");
    }
}

MEASUREMENT(Balance) {
    Results all;
    for (int map = 1; map <= 3; ++map) {
        const Results results = playSeries(map, kBattlesPerMap);
        for (const auto& [side, name] :
             {std::pair(JOB_TYPE::PROTECTOR, "protector"), std::pair(JOB_TYPE::ATTACKER, "attacker")}) {
            reportBetween(fmt::format("Map {}: the {} wins", map, name), percentWonBy(side, results), 35, 65, "%");
            reportAtMost(fmt::format("Map {}: the {} wins without dropping a card", map, name),
                         percentWonBy(side, playSeries(map, kBattlesAgainstNobody, side)), 0, "%");
        }
        all.insert(all.end(), results.begin(), results.end());
    }
    printCardWinRates(all);
}

struct Bot {
    std::string path;
    JOB_TYPE side;
    std::string record;
};

/// A new account's first searches, at level 0, meet the bundled bots of map 1 at the lowest level there is.
std::vector<Bot> firstBots() {
    platform::Assets assets;
    std::vector<std::pair<int, Bot>> bots;
    for (const std::string& path : assets.list("bots")) {
        const Json bot = assets.readJson(path);
        if (bot["map"].asInt() != 1) continue;
        const JOB_TYPE side = bot["side"].asString() == "trade" ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER;
        bots.push_back({bot["level"].asInt(), {path, side, bot["record"].asString()}});
    }
    const int lowest = std::ranges::min(bots, {}, &std::pair<int, Bot>::first).first;
    std::vector<Bot> first;
    for (auto& [level, bot] : bots) {
        if (level == lowest) first.push_back(std::move(bot));
    }
    return first;
}

/// A player fresh from the guided battles, with the cards that they brought, against each of the first bots.
MEASUREMENT(FirstBots) {
    std::map<JOB_TYPE, std::vector<double>> percents;
    for (const Bot& bot : firstBots()) {
        const double percent = percentWonByNovice(bot.record, bot.side, kBattlesPerBot, kFirstBotsSeed);
        report(fmt::format("Map 1: a new player wins against {}", bot.path), percent, "%");
        percents[f_OtherSide(bot.side)].push_back(percent);
    }
    for (const auto& [side, name] :
         {std::pair(JOB_TYPE::PROTECTOR, "protector"), std::pair(JOB_TYPE::ATTACKER, "attacker")}) {
        const std::vector<double>& each = percents[side];
        const double mean = each.empty() ? 0 : std::accumulate(each.begin(), each.end(), 0.0) / std::ssize(each);
        reportBetween(fmt::format("Map 1: a new player wins against the first bots as {}", name), mean, 35, 65, "%");
    }
}

}  // namespace
}  // namespace duskwend::bench
