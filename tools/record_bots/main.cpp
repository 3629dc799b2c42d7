// duskwend-record-bots FOLDER: writes the sources of the bundled bots, from battles between scripted players.
// Run it on assets/records/bots after changing the cards or the maps.

#include <fmt/os.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "pack_record/record_source.h"
#include "support/scripted_battle.h"

namespace duskwend {
namespace {

/// A record only covers the part of the road that its battle did, so the trader must have got nearly to the end.
constexpr float kShortestBattle = 125;

/// A new account's first searches meet the bots of map 1 at level 0, so many of each side. A record cannot answer
/// what it meets, so each is the side of a seasoned player who beat a new player; and it is kept only when, in a trial,
/// a new player with the starter deck beats it a little less than half the time. Most records are far easier, and
/// those that pass a trial by luck do worse on other seeds.
constexpr int kFirstBots = 2;
constexpr int kTrialBattles = 100;
constexpr std::uint64_t kTrialSeed = 3000;
constexpr double kFewestWins = 35, kMostWins = 55;
constexpr std::uint64_t kFirstBotSeed = 1000;

/// The later bots keep the seeds that they had before the first bots were tried out on new players: seeds 1 to 5 went
/// to those then.
constexpr std::uint64_t kFirstLaterSeed = 5;

struct Tier {
    int map;
    int rank;
    int level;
};

/// After the first bots, players meet map 1 at the first rank, map 2 at the second and map 3 from then on, at about
/// these levels.
constexpr Tier kTiers[] = {
    {1, 1, 1}, {1, 1, 2}, {1, 1, 4},                        //
    {2, 2, 0}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {2, 2, 5},  //
    {3, 3, 1}, {3, 3, 3}, {3, 4, 4}, {3, 5, 6}, {3, 6, 8}, {3, 7, 10}, {3, 7, 12},
};

const char* nameOf(JOB_TYPE side) {
    return side == JOB_TYPE::PROTECTOR ? "trade" : "thief";
}

/// The readable source of one side's part in a battle.
std::string sourceOf(const ScriptedBattle& battle, const ScriptedBattle::Result& result, JOB_TYPE side) {
    const bool isAgainstNovice = battle.protectorSkill == Skill::Novice || battle.attackerSkill == Skill::Novice;
    std::string text = fmt::format("// Written by duskwend-record-bots, from the battle with seed {} at rank {}{}.\n",
                                   battle.seed, battle.rank, isAgainstNovice ? ", against a new player" : "");
    text += fmt::format("{{\n  \"map\": {}, \"side\": \"{}\", \"level\": {}, \"card_level\": {},\n  \"commands\": [",
                        battle.map, nameOf(side), battle.level, battle.cardLevel());
    const char* separator = "";
    for (const ScriptedBattle::Drop& drop : result.drops) {
        if (drop.side != side) continue;
        text += fmt::format("{}\n    {{\"time\": {:.1f}, \"card\": \"{}\", \"at\": [{:.1f}, {:.1f}, {:.1f}]}}",
                            std::exchange(separator, ","), drop.time, drop.card._memberName(), drop.position.x,
                            drop.position.y, drop.position.z);
    }
    return text + "\n  ]\n}\n";
}

void writeBot(const std::filesystem::path& folder, int map, JOB_TYPE side, int number, const std::string& source) {
    fmt::output_file((folder / fmt::format("map{}_{}_{}.json", map, nameOf(side), number)).string())
        .print("{}", source);
}

void recordFirstBots(const std::filesystem::path& folder) {
    platform::Assets assets;
    std::uint64_t seed = kFirstBotSeed;
    for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
        for (int number = 1; number <= kFirstBots;) {
            ScriptedBattle battle{.map = 1, .seed = ++seed, .rank = 1, .level = 0};
            (side == JOB_TYPE::PROTECTOR ? battle.attackerSkill : battle.protectorSkill) = Skill::Novice;
            const ScriptedBattle::Result result = battle.play();
            if (result.winner != side) continue;

            const std::string source = sourceOf(battle, result, side);
            const Json bot = packRecord(assets, Json::parseDocument(source, "a recorded battle"));
            const double won = percentWonByNovice(bot["record"].asString(), side, kTrialBattles, kTrialSeed);
            fmt::print("The {} of seed {}: a new player wins {:.0f}%\n", nameOf(side), battle.seed, won);
            std::fflush(stdout);
            if (won >= kFewestWins && won <= kMostWins) writeBot(folder, 1, side, number++, source);
        }
    }
}

void recordBots(const std::filesystem::path& folder) {
    recordFirstBots(folder);

    std::map<int, int> botsOfMap{{1, kFirstBots}};
    std::uint64_t seed = kFirstLaterSeed;
    for (const Tier& tier : kTiers) {
        ScriptedBattle battle{.map = tier.map, .rank = tier.rank, .level = tier.level};
        ScriptedBattle::Result result;
        while (result.seconds < kShortestBattle) {
            battle.seed = ++seed;
            result = battle.play();
        }
        const int number = ++botsOfMap[tier.map];
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER})
            writeBot(folder, tier.map, side, number, sourceOf(battle, result, side));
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
