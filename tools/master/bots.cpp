/*
 * Gathers recorded opponents from the bundled files and the bots table and draws one at random
 * among those closest to a wanted level. Bundled bots are checked as they load, while kept ones
 * are stored as given, so a caller of keepBot has isBattleRecord to test a record with first.
 */
#include "master/bots.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/crypto/base64.h"

namespace master {
namespace {

constexpr int kKeptPerKind = 10;

}  // namespace

std::vector<Bot> loadBundledBots(platform::Assets& assets) {
    std::vector<Bot> bots;
    for (const std::string& path : assets.list("bots")) {
        const platform::Json file = assets.readJson(path);
        const std::optional<Side> side = sideNamed(file["side"].asString());
        // One bad file stops the whole load. The side is tested here because the line that stores
        // the bot reads it unchecked.
        if (!side || !isBattleRecord(file["record"].asString(), file["map"].asInt())) {
            throw platform::Error("{} needs a side and a record of its map", path);
        }
        bots.push_back({file["map"].asInt(), *side, file["level"].asInt(), file["record"].asString()});
    }
    return bots;
}

bool isBattleRecord(const std::string& text, int map) {
    constexpr std::size_t kHeaderBytes = 7;
    constexpr std::size_t kMapOffset = 5;
    const std::optional<platform::Bytes> bytes = platform::base64Decode(text);
    // The size is tested before the map byte is read, so a short record is refused instead of read
    // past its end.
    return bytes && bytes->size() >= kHeaderBytes && (*bytes)[kMapOffset] == map;
}

void keepBot(Database& database, const Bot& bot) {
    database.run("INSERT INTO bots (map, side, level, record) VALUES (?, ?, ?, ?)",
                 {bot.map, nameOf(bot.side), bot.level, bot.record});
    // Runs after the insert, so the new bot counts among those kept. LIMIT -1 means no limit: with
    // 12 rows of a kind, the 10 highest ids are skipped and the two lowest deleted.
    database.run(
        "DELETE FROM bots WHERE id IN "
        "(SELECT id FROM bots WHERE map = ? AND side = ? AND level = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {bot.map, nameOf(bot.side), bot.level, kKeptPerKind});
}

std::optional<Bot> chooseBot(Database& database, const std::vector<Bot>& bundled, Dice& dice, int map, Side side,
                             int level) {
    std::vector<Bot> bots;
    std::ranges::copy_if(bundled, std::back_inserter(bots),
                         [&](const Bot& bot) { return bot.map == map && bot.side == side; });
    for (const Row& row :
         database.rows("SELECT level, record FROM bots WHERE map = ? AND side = ?", {map, nameOf(side)})) {
        bots.push_back({map, side, row[0].number(), row[1].text()});
    }
    if (bots.empty()) return std::nullopt;

    // One level of slack, or the first match kept at a new level would be that level's only opponent.
    const auto distance = [&](const Bot& bot) { return std::abs(bot.level - level); };
    // For level 5 and bots at 5, 6 and 8, the nearest distance 0 is raised to 1, which leaves 5
    // and 6. With bots at 9 and 12 it is 4, which leaves 9. The nearest bot stays in either case,
    // so the list is not empty for the pick.
    const int farthest = std::max(distance(std::ranges::min(bots, {}, distance)), 1);
    std::erase_if(bots, [&](const Bot& bot) { return distance(bot) > farthest; });
    return dice.pick(bots);
}

}  // namespace master
