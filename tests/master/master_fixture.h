#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "master/master.h"
#include "platform/core/log.h"

namespace master {

using platform::Form;

/// A player as a test sees one: a device, and what the last login gave it.
struct Player {
    std::string device;
    std::string alias = {};
    std::string token = {};
    int nextRequestId = 0;
};

/// A master with the real tables, a folder of its own, a clock that the test moves, and no sockets.
class MasterTest : public testing::Test {
protected:
    static constexpr std::string_view kPassword = "fifteen-letters";

    MasterTest();
    ~MasterTest() override;

    /// Made on first use, from `config` and `bots` as they are then.
    Master& master();
    void restart() { master_.reset(); }

    Json send(const std::string& path, Form fields, Port port = Port::Client);
    /// A request with the player's token and next request id.
    Json ask(Player& player, const std::string& path, Form fields = {});
    /// A room's request, with the password.
    Json report(const std::string& path, Form fields);

    static Form loginForm(const Player& player, const Form& changes = {});
    Json logIn(Player& player, const Form& changes = {});
    Player newPlayer(std::string device = "device-a");
    /// Everything that a login tells about the account, without the token and the time.
    Json stateOf(Player& player);
    /// Rewrites the stored account, to spare a test the hours of play that would lead there.
    void edit(const Player& player, const std::function<void(Account&)>& change);

    /// The texts "quest" and "achiev" of a battle in which each player did everything so many times.
    static Form countsFor(const std::vector<std::string>& aliases, int count);
    /// A battle against a bot, played to its longest.
    Json fightBot(Player& player, bool wins, int count = 0, Side side = Side::Trade);
    /// The fields by which a request names the egg of a reward answer.
    static Form eggOf(const Json& answer);
    static int codeOf(const Json& answer) { return answer["code"].asInt(); }
    /// A record of that map, made distinct by its last byte.
    static std::string recordOf(int map, int mark = 0);

    platform::log::Capture log;
    platform::Assets assets;
    const Tables tables = Tables::load(assets);
    Config config;
    std::vector<Bot> bots;
    /// Starts at six in the morning, local time. Both of the master's clocks follow it.
    Instant now;
    /// What the wall clock has been put forward by, or back: the steady clock does not move with it.
    Instant wallClockShift = 0;

private:
    std::optional<Master> master_;
};

}  // namespace master

namespace platform {

inline void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.dump();
}

}  // namespace platform
