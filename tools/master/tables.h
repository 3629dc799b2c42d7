#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "master/account.h"
#include "master/battle_limits.h"
#include "platform/assets/assets.h"

namespace master {

/// Common, rare, epic and legendary are 0 to 3.
constexpr int kRarities = 4;
template <class T>
using ByRarity = std::array<T, kRarities>;

using CardCounts = std::map<CardId, int>;

struct CardInfo {
    int rarity = 0;
    /// The first rank, counted from 0, whose eggs and offers hold it.
    int firstRank = 0;
    int maxLevel = 0;
    /// By the level that an upgrade starts from.
    std::vector<int> experience;
};

struct Range {
    int least = 0;
    int most = 0;
};

struct EggKind {
    int id = 0;
    int hatchSeconds = 0;
    Range gold;
    Range gems;
    ByRarity<int> copies{};
    int stacks = 0;
    /// When not empty, the egg holds these cards instead of random ones.
    CardCounts fixed;
};

/// So much gold for, or together with, so many copies.
struct GoldAndCopies {
    int gold = 0;
    int copies = 0;
};

struct GoldAndGems {
    int gold = 0;
    int gems = 0;
};

struct AchievementStage {
    int count = 0;
    GoldAndGems reward;
};

struct Quest {
    std::string name;
    int count = 0;
};

struct StartingKit {
    GoldAndGems money;
    CardCounts cards;
};

struct EggPrices {
    int belowTrophies = 0;
    std::array<int, 3> gems{};
};

/// economy.json, which explains each figure.
struct Economy {
    StartingKit newAccount;
    StartingKit accountPastTutorial;
    int trophiesForWin = 0;
    int trophiesForLoss = 0;
    int eggSlots = 0;
    int hatchMinutesPerGem = 0;
    int rankBonusPercent = 0;
    /// Each kind as many times as its chance.
    std::vector<std::string> battleEggs;
    std::vector<std::string> tutorialEggs;
    std::string finalTutorialEgg;
    std::string rankEgg;
    std::vector<std::string> freeEggs;
    int freeEggMinutes = 0;
    std::vector<std::string> questEggs;
    std::vector<Quest> quests;
    std::vector<GoldAndGems> goldPacks;
    std::vector<std::string> shopEggs;
    std::vector<int> offerRarities;
    std::vector<GoldAndCopies> offerTerms;
};

/// The files of assets/tables: those that the client reads too, and the master's own two. Also what the game's data
/// allows a battle against a bot to have been.
struct Tables {
    /// Throws when a table is missing or broken.
    static Tables load(platform::Assets& assets);

    /// Counted from 0.
    int rankOf(int trophies) const;
    int mapOf(int trophies) const;
    /// `egg` counts from 0.
    int shopEggPrice(int trophies, int egg) const;
    /// The cards of one rarity that are handed out at a rank.
    std::vector<CardId> cardPool(int rank, int rarity) const;
    /// The rarity itself, or the best below it that the rank has cards of.
    int bestRarityUpTo(int rank, int rarity) const;

    std::map<CardId, CardInfo> cards;
    std::vector<ByRarity<GoldAndCopies>> upgradeCosts;
    std::vector<int> experienceToNextLevel;
    std::vector<int> rankThresholds;
    std::vector<EggPrices> eggPrices;
    std::vector<std::vector<AchievementStage>> achievements;
    std::map<std::string, EggKind> eggs;
    Economy economy;
    BattleLimits battles;
};

}  // namespace master
