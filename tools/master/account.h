#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "master/calendar.h"

namespace master {

enum class CardKind { Troop, Spell };

struct CardId {
    CardKind kind = CardKind::Troop;
    int number = 0;

    auto operator<=>(const CardId&) const = default;
};

struct OwnedCard {
    int level = 0;
    int copies = 0;
};

/// A won egg in one of the house's slots.
struct SlotEgg {
    int slot = 1;
    std::string key;
    /// Its row in the egg table.
    std::string kind;
    /// The rank at which it was won, which decides what is inside.
    int rank = 0;
    std::optional<Time> hatchingSince;
};

struct Achievement {
    int count = 0;
    int stagesClaimed = 0;
};

struct CardOffer {
    CardId card;
    int copies = 0;
    int price = 0;
    bool bought = false;
};

/// The part of an account that lasts one day.
struct Today {
    Day day = 0;
    int freeEggsOpened = 0;
    Time lastFreeEggAt = 0;
    int questsDone = 0;
    int questId = 0;
    int questCount = 0;
    int linkCodesMade = 0;
    std::vector<CardOffer> offers;
};

/// Everything that one player owns. A request loads it, changes it and stores it again as a whole.
struct Account {
    std::string alias;
    std::string name;
    bool renamed = false;
    int level = 0;
    int experience = 0;
    int gold = 0;
    int gems = 0;
    int trophies = 0;
    int highestTrophies = 0;
    int tutorialWins = 0;
    bool finalEggTaken = false;
    /// Bit r is set once the reward of rank r has been opened.
    int rankRewardsTaken = 0;
    std::map<CardId, OwnedCard> cards;
    std::vector<SlotEgg> eggs;
    std::map<int, Achievement> achievements;
    Today today;
};

}  // namespace master
