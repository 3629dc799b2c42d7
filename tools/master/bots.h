#pragma once

#include <optional>
#include <string>
#include <vector>

#include "master/database.h"
#include "master/dice.h"
#include "master/side.h"
#include "platform/assets/assets.h"

namespace master {

/// A recorded battle, of which the client plays back one side as its opponent.
struct Bot {
    int map = 1;
    /// The side that the bot plays.
    Side side = Side::Trade;
    /// The account level that it is a fair match for.
    int level = 0;
    std::string record;
};

/// The files of bots/, each {"map", "side", "level", "record"}. Throws for one that is no usable bot.
std::vector<Bot> loadBundledBots(platform::Assets& assets);

/// True for Base64 text with the headers of a battle on that map.
bool isBattleRecord(const std::string& text, int map);

/// Stores a finished match as a future opponent. Only the latest few are kept for each map, side and level.
void keepBot(Database& database, const Bot& bot);

/// One of the bundled or kept bots of the map and side, at or near the level.
std::optional<Bot> chooseBot(Database& database, const std::vector<Bot>& bundled, Dice& dice, int map, Side side,
                             int level);

}  // namespace master
