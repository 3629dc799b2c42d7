// duskwend-record-bots FOLDER: writes the sources of the bundled bots, from battles between scripted players.
// Run it on assets/records/bots after changing the cards or the maps.

#include <fmt/os.h>

#include <filesystem>
#include <map>

#include "support/scripted_battle.h"

namespace duskwend {
namespace {

/// A record only covers the part of the road that its battle did, so the trader must have got nearly to the end.
constexpr float kShortestBattle = 125;

struct Tier {
    int map;
    int rank;
    int level;
};

/// Players meet map 1 at the first rank, map 2 at the second and map 3 from then on, at about these levels.
constexpr Tier kTiers[] = {
    {1, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 4},  //
    {2, 2, 0}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 2, 5},  //
    {3, 3, 1}, {3, 3, 3}, {3, 4, 4}, {3, 5, 6}, {3, 6, 8}, {3, 7, 10}, {3, 7, 12},
};

void writeBot(const std::filesystem::path& folder, int number, const ScriptedBattle& battle,
              const ScriptedBattle::Result& result, JOB_TYPE side) {
    const char* sideName = side == JOB_TYPE::PROTECTOR ? "trade" : "thief";
    auto file = fmt::output_file((folder / fmt::format("map{}_{}_{}.json", battle.map, sideName, number)).string());
    file.print("// Written by duskwend-record-bots, from the battle with seed {} at rank {}.\n", battle.seed,
               battle.rank);
    file.print("{{\n  \"map\": {}, \"side\": \"{}\", \"level\": {}, \"card_level\": {},\n  \"commands\": [", battle.map,
               sideName, battle.level, battle.cardLevel());
    const char* separator = "";
    for (const ScriptedBattle::Drop& drop : result.drops) {
        if (drop.side != side) continue;
        file.print("{}\n    {{\"time\": {:.1f}, \"card\": \"{}\", \"at\": [{:.1f}, {:.1f}, {:.1f}]}}",
                   std::exchange(separator, ","), drop.time, drop.card._memberName(), drop.position.x, drop.position.y,
                   drop.position.z);
    }
    file.print("\n  ]\n}}\n");
}

void recordBots(const std::filesystem::path& folder) {
    std::map<int, int> botsOfMap;
    std::uint64_t seed = 0;
    for (const Tier& tier : kTiers) {
        ScriptedBattle battle{.map = tier.map, .rank = tier.rank, .level = tier.level};
        ScriptedBattle::Result result;
        while (result.seconds < kShortestBattle) {
            battle.seed = ++seed;
            result = battle.play();
        }
        const int number = ++botsOfMap[tier.map];
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER})
            writeBot(folder, number, battle, result, side);
    }
}

}  // namespace
}  // namespace duskwend

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        fmt::print(stderr, "usage: duskwend-record-bots FOLDER\n");
        return 2;
    }
    duskwend::recordBots(argv[1]);
    return 0;
}
