#pragma once

#include "master/context.h"

// Trophies and eggs for battles, and the battles that run on the player's own device: bots and the tutorial.
namespace master {

/// Moves the account's trophies and gives "trophy_score" and "rank_point", which is negative for a loss.
Json awardTrophies(const Tables& tables, Account& account, bool won);
/// An answer with the winner's new egg, or with Code::SlotsFull.
Json awardEgg(Context& context, Account& account, const std::string& kind);

/// "record_data", "map" and a "botkey" that pays once. Refuses the request when there is no bot.
Json handOutBot(Context& context, const Account& account, Side botSide, int map);

Json requestBot(Context& context, Account& account);
Json rewardBotBattle(Context& context, Account& account);
Json rewardTutorialBattle(Context& context, Account& account);
Json openFinalTutorialEgg(Context& context, Account& account);

}  // namespace master
