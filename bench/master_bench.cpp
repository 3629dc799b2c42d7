// What the local master keeps on its disk while one player keeps asking, with the real tables and no sockets.

#include <fmt/format.h>

#include <filesystem>

#include "budget.h"
#include "master/master.h"
#include "support/temp_folder.h"

namespace duskwend::bench {
namespace {

constexpr int kRequests = 20000;
/// Enough for a full leader board, whose answer is the longest that a player can ask for over and over.
constexpr int kPlayers = 50;
constexpr double kMebibyte = 1024.0 * 1024.0;

double mebibytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    return static_cast<double>(bytes) / kMebibyte;
}

MEASUREMENT(MasterData) {
    const TempFolder folder;
    // The proof was worked out for this reading and this constant.
    const master::Config config{.dataFolder = folder.path(),
                                .internalPassword = "fifteen-letters",
                                .loginConstant = "twenty-letters-long.",
                                .skipTutorial = true,
                                .maxRooms = 0};
    platform::Assets assets;
    const master::Time now = 1940922000;
    master::Master master(
        config, master::Tables::load(assets), master::loadBundledBots(assets), [&] { return now; }, 1);
    const auto ask = [&](const std::string& path, platform::Form fields) {
        return platform::Json::parse(master.answer({.path = path, .fields = std::move(fields)}).value_or(""));
    };

    std::string token;
    for (int player = 0; player < kPlayers; ++player) {
        token = ask("/auth/login", {{"did", fmt::format("device-{}", player)},
                                    {"version", "1.0.0"},
                                    {"flag_version", "0"},
                                    {"hkey", "a7b21d561ed6d647bef029086723e2b2"},
                                    {"ctdate", "2025-05-09-02"},
                                    {"odid_flag", "0"}})["data"]["token_id"]
                    .asString();
    }
    const double before = mebibytesIn(folder.path());
    int answered = 0;
    for (int request = 0; request < kRequests; ++request) {
        const platform::Json board = ask("/auth/top/rank", {{"rid", std::to_string(request)}, {"tk", token}});
        answered += board["data"].size() == kPlayers ? 1 : 0;
    }
    reportAtLeast(fmt::format("Leader boards of {} players answered, of {}", kPlayers, kRequests), answered, kRequests,
                  "");
    reportAtMost(fmt::format("Growth of the master's data over {} requests from one token", kRequests),
                 mebibytesIn(folder.path()) - before, 16, "MiB");
}

}  // namespace
}  // namespace duskwend::bench
