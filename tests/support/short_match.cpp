/*
 * Makes altered copies of three content tables and one map in memory, then offers them in two
 * ways: defined into a client's assets, or written over a copied folder tree for the room program.
 * The constructor does both the editing and the installing, so clients and rooms get the same
 * text. The folder goes with the object, which must therefore outlive the master that uses its
 * options.
 */
#include "support/short_match.h"

#include <fmt/core.h>

#include <fstream>

#include "platform/assets/assets.h"

namespace duskwend {

namespace fs = std::filesystem;
using platform::Json;

ShortMatch::ShortMatch(const Rules& rules) {
    platform::Assets real;
    const auto setInEveryRow = [&](const std::string& path, std::string_view key, int value) {
        Json table = real.readJson(path);
        for (Json& row : table.editItems()) row.set(key, value);
        changedFiles_[path] = table.dump();
    };
    setInEveryRow("tables/troops.json", "C", rules.cardCost);
    setInEveryRow("tables/spells.json", "C", rules.cardCost);
    setInEveryRow("tables/account_levels.json", "THP", rules.traderHP);

    const std::string mapPath = real.locate("templates", "map1");
    Json map = real.readJson(mapPath);
    Json& road = map.edit("children").edit("trade_path").edit("children");
    // Works from the highest index down and keeps p0 to p(wayPoints - 1): with ten points and
    // wayPoints 6, it erases p9 to p6.
    for (int last = road.size() - 1; last >= rules.wayPoints; --last) road.erase(fmt::format("p{}", last));
    changedFiles_[mapPath] = map.dump();
    installRoom();
}

/// A program reads `../assets`, and over that `../generated`.
void ShortMatch::installRoom() const {
    const fs::path built = platform::programFolder(), generated = folder_.path() / "generated";
    fs::create_directory(folder_.path() / "bin");
    fs::copy_file(built / "duskwend-room", folder_.path() / "bin/duskwend-room");
    fs::create_directory_symlink(built / "../assets", folder_.path() / "assets");
    // A real copy, unlike the link to the assets, because the loop below writes into it; through a
    // link those writes would change the built content itself.
    fs::copy(built / "../generated", generated, fs::copy_options::recursive);
    for (const auto& [path, content] : changedFiles_) {
        fs::create_directories((generated / path).parent_path());
        std::ofstream(generated / path) << content;
    }
}

void ShortMatch::applyTo(platform::Assets& assets) const {
    for (const auto& [path, content] : changedFiles_) assets.define(path, content);
}

LocalMaster::Options ShortMatch::masterOptions() const {
    return {{"max_rooms", "64"}, {"room_program", folder_.path() / "bin/duskwend-room"}};
}

}  // namespace duskwend
