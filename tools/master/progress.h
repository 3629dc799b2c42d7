#pragma once

#include <map>
#include <string>

#include "master/context.h"

// What a player works towards: the daily quests, the achievements and the ranks.
namespace master {

/// What one player did in one battle, by quest id and by achievement id.
struct BattleCounts {
    std::map<int, int> quests;
    std::map<int, int> achievements;
};

/// Reads the request's "quest" and "achiev" texts, by alias.
std::map<std::string, BattleCounts> readBattleCounts(const Request& request);
void countBattle(const Tables& tables, Account& account, const BattleCounts& counts);

/// Loads an account, with a fresh day if midnight has passed since it was last stored.
Account accountAsOfNow(Context& context, const std::string& alias);
Today freshDay(Context& context);
/// Empty once the day's quests are done.
Json describeQuest(const Tables& tables, const Today& today);

Json showQuest(Context& context, Account& account);
Json openQuestEgg(Context& context, Account& account);
Json listAchievements(Context& context, Account& account);
Json claimAchievement(Context& context, Account& account);
Json openRankEgg(Context& context, Account& account);
Json listTopPlayers(Context& context, Account& account);

}  // namespace master
