/*
 * Reads the game's balance tables from JSON into one `Tables` object and answers questions about
 * ranks, prices and card pools from it. Loading goes in order of dependence: cards first, then the
 * eggs that name cards, then the economy that names both. An unknown name or a missing essential
 * throws while loading, so that the lookups can rely on what was checked. Ranks count from 0 here,
 * and maps from 1.
 */
#include "master/tables.h"

#include <algorithm>

#include "platform/core/error.h"

namespace master {
namespace {

using platform::Json;

constexpr int kLastMap = 3;

// The element type is whatever `read` returns, and the order of the file is kept, which matters
// where a position serves as an index.
template <class Read>
auto listOf(const Json& array, Read read) {
    std::vector<decltype(read(array))> list;
    for (const Json& element : array.items()) list.push_back(read(element));
    return list;
}

int readNumber(const Json& node) {
    return node.asInt();
}

Range readRange(const Json& node) {
    return {node[0].asInt(), node[1].asInt()};
}

// A card's number is its row's position, counted from 0 for each kind. Moving or removing a row
// therefore changes which card an account's stored number means. Ranks in the file count from 1,
// so `RL` 1 becomes rank 0, and a rarity outside the known range is moved to the nearest end.
void readCatalogue(const Json& table, CardKind kind, Tables& tables) {
    int number = 0;
    for (const Json& row : table.items()) {
        tables.cards[{kind, number++}] = {.rarity = std::clamp(row["R"].asInt(), 0, kRarities - 1),
                                          .firstRank = row["RL"].asInt() - 1,
                                          .maxLevel = row["MLV"].asInt(),
                                          .experience = listOf(row["EXPLVU"], readNumber)};
    }
}

// The costs of one level for the four rarities, from keys made of G for gold or C for copies and
// the rarity's letter, such as GR and CR. Their order here is the order of the rarity numbers, by
// which `upgradeCard` picks one.
ByRarity<GoldAndCopies> readUpgradeCosts(const Json& row) {
    const auto cost = [&](const std::string& rarity) {
        return GoldAndCopies{row["G" + rarity].asInt(), row["C" + rarity].asInt()};
    };
    return {cost("C"), cost("R"), cost("E"), cost("L")};
}

// The file is one flat list in which level 0 begins a new achievement. Rows with the levels 0, 1,
// 2, 0, 1 give two achievements, of three stages and of two. The first row begins one whatever its
// level, so that there is a list to add to.
std::vector<std::vector<AchievementStage>> readAchievements(const Json& table) {
    std::vector<std::vector<AchievementStage>> achievements;
    for (const Json& row : table.items()) {
        if (row["level"].asInt() == 0 || achievements.empty()) achievements.emplace_back();
        achievements.back().push_back({row["num"].asInt(), {row["gold"].asInt(), row["ruby"].asInt()}});
    }
    return achievements;
}

/// From {"c001": 2, "s001": 1}.
CardCounts readCardCounts(const Json& node, const Tables& tables) {
    CardCounts counts;
    for (const auto& [name, copies] : node.members()) {
        // Names count from 1 and card numbers from 0, so c001 is troop 0. A name without digits
        // after its letter gives -1, which the next check rejects as unknown.
        const CardId card{name.starts_with('c') ? CardKind::Troop : CardKind::Spell, std::atoi(name.c_str() + 1) - 1};
        if (!tables.cards.contains(card)) throw platform::Error("the tables name the unknown card \"{}\"", name);
        counts[card] = copies.asInt();
    }
    return counts;
}

// The file gives the total of cards and the rarer ones among them, and the common ones are what is
// left: 10 cards with 2 rare and 1 epic leave 7 common.
EggKind readEgg(const Json& row, const Tables& tables) {
    const int rare = row["rare"].asInt();
    const int epic = row["epic"].asInt();
    const int legendary = row["legendary"].asInt();
    return {.id = row["id"].asInt(),
            .hatchSeconds = row["hatch"].asInt(),
            .gold = readRange(row["gold"]),
            .gems = readRange(row["gems"]),
            .copies = {row["cards"].asInt() - rare - epic - legendary, rare, epic, legendary},
            .stacks = row["stacks"].asInt(),
            .fixed = readCardCounts(row["fixed"], tables)};
}

// Both cards and eggs must be in `tables` already, since each name is checked against them as it
// is read.
Economy readEconomy(const Json& node, const Tables& tables) {
    const auto knownEgg = [&](const std::string& name) {
        if (!tables.eggs.contains(name)) throw platform::Error("economy.json names the unknown egg \"{}\"", name);
        return name;
    };
    const auto egg = [&](const Json& name) { return knownEgg(name.asString()); };
    const auto money = [](const Json& row) { return GoldAndGems{row["gold"].asInt(), row["gems"].asInt()}; };
    const auto kit = [&](const Json& row) { return StartingKit{money(row), readCardCounts(row["cards"], tables)}; };

    Economy economy;
    economy.newAccount = kit(node["new_account"]);
    economy.accountPastTutorial = kit(node["account_past_tutorial"]);
    economy.trophiesForWin = node["trophies"]["win"].asInt();
    economy.trophiesForLoss = node["trophies"]["loss"].asInt();
    economy.eggSlots = node["egg_slots"].asInt();
    // At least 1, even if the file says 0 or less.
    economy.hatchMinutesPerGem = std::max(node["hatch_minutes_per_gem"].asInt(), 1);
    economy.rankBonusPercent = node["rank_bonus_percent"].asInt();
    for (const auto& [name, chance] : node["battle_eggs"].members()) {
        // Each egg is entered as many times as its chance says, so chances of 3 and 1 give four
        // entries, and an even pick among them finds the first egg three times in four.
        economy.battleEggs.insert(economy.battleEggs.end(), chance.asInt(), knownEgg(name));
    }
    economy.tutorialEggs = listOf(node["tutorial_eggs"], egg);
    economy.finalTutorialEgg = egg(node["final_tutorial_egg"]);
    economy.rankEgg = egg(node["rank_egg"]);
    economy.freeEggs = listOf(node["free_eggs"], egg);
    economy.freeEggMinutes = node["free_egg_minutes"].asInt();
    economy.questEggs = listOf(node["quest_eggs"], egg);
    economy.quests = listOf(node["quests"], [](const Json& row) {
        return Quest{row["name"].asString(), row["count"].asInt()};
    });
    economy.goldPacks = listOf(node["gold_packs"], money);
    economy.shopEggs = listOf(node["shop_eggs"], egg);
    economy.offerRarities = listOf(node["offer_rarities"], readNumber);
    economy.offerTerms = listOf(node["offer_terms"], [](const Json& row) {
        return GoldAndCopies{row["gold"].asInt(), row["copies"].asInt()};
    });
    return economy;
}

}  // namespace

// The order of the calls matters from the eggs on: `readEgg` looks up cards and `readEconomy`
// looks up cards and eggs, so either would throw if it ran before those were filled.
Tables Tables::load(platform::Assets& assets) {
    const auto read = [&](const std::string& file) { return assets.readJson("tables/" + file); };
    Tables tables;
    readCatalogue(read("troops.json"), CardKind::Troop, tables);
    readCatalogue(read("spells.json"), CardKind::Spell, tables);
    tables.upgradeCosts = listOf(read("upgrade_costs.json"), readUpgradeCosts);
    tables.experienceToNextLevel =
        listOf(read("account_levels.json"), [](const Json& row) { return row["EXP"].asInt(); });
    tables.rankThresholds = listOf(read("ranks.json"), readNumber);
    tables.eggPrices = listOf(read("egg_prices.json"), [](const Json& row) {
        return EggPrices{row["RANK"].asInt(), {row["G1"].asInt(), row["G2"].asInt(), row["G3"].asInt()}};
    });
    tables.achievements = readAchievements(read("achievements.json"));
    // Held in a variable because the loop walks through its members; a temporary could be gone
    // before the first row is read.
    const Json eggContents = read("egg_contents.json");
    for (const auto& [name, row] : eggContents.members()) tables.eggs[name] = readEgg(row, tables);
    tables.economy = readEconomy(read("economy.json"), tables);
    tables.battles = BattleLimits::load(assets);

    // Later code leans on these. A common card in rank 0 is in the pool of every higher rank too,
    // which gives `bestRarityUpTo` a floor, and `shopEggPrice` takes the last price row without
    // asking whether there is one.
    if (tables.cardPool(0, 0).empty() || tables.eggPrices.empty() || tables.economy.battleEggs.empty() ||
        tables.economy.quests.size() < 2) {
        throw platform::Error(
            "the tables need a common card in the first rank, egg prices, battle eggs and two quests");
    }
    return tables;
}

// Counts the thresholds reached, which must be in ascending order. With thresholds of 100 and 300,
// 99 trophies are rank 0, 100 are rank 1 and 300 are rank 2.
int Tables::rankOf(int trophies) const {
    return static_cast<int>(std::ranges::upper_bound(rankThresholds, trophies) - rankThresholds.begin());
}

// Ranks 0, 1 and 2 play on maps 1, 2 and 3, and every higher rank stays on map 3.
int Tables::mapOf(int trophies) const {
    return std::min(rankOf(trophies) + 1, kLastMap);
}

// Each row holds for trophies below its limit, and the rows must ascend. With limits of 100 and
// 300, 99 trophies use the first row and 100 the second; 300 and more lie past the last limit and
// use the last row as well.
int Tables::shopEggPrice(int trophies, int egg) const {
    const auto row = std::ranges::upper_bound(eggPrices, trophies, {}, &EggPrices::belowTrophies);
    return (row == eggPrices.end() ? eggPrices.back() : *row).gems.at(egg);
}

// All cards of exactly this rarity that the rank has unlocked, including those of lower ranks. It
// may be empty.
std::vector<CardId> Tables::cardPool(int rank, int rarity) const {
    std::vector<CardId> pool;
    for (const auto& [id, card] : cards) {
        if (card.rarity == rarity && card.firstRank <= rank) pool.push_back(id);
    }
    return pool;
}

// Steps down one rarity at a time until the rank has a card of it. If rarity 3 is wanted and the
// rank has only 0 and 1, the result is 1. Rarity 0 is returned without a look at its pool.
int Tables::bestRarityUpTo(int rank, int rarity) const {
    while (rarity > 0 && cardPool(rank, rarity).empty()) --rarity;
    return rarity;
}

}  // namespace master
