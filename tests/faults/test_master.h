#pragma once

#include <functional>
#include <set>

#include "master/master.h"
#include "platform/http/client.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace duskwend {

/// The local master inside the test, on the game's clock and with seeded dice, so that a run repeats. Every search gets
/// a bot.
class TestMaster {
public:
    static constexpr const char* kPassword = "fault-room-password-0123456789abc";
    static constexpr const char* kLoginConstant = "FaultLoginConstant01";

    TestMaster(std::uint64_t seed, bool skipTutorial);

    /// Becomes the world's master server, and sets the world's date to its own.
    void serve(platform::World& world);

    /// The honest answer. The secrets that pass by are noted.
    std::string answer(const platform::http::Request& request);
    static master::Request received(const platform::http::Request& request);
    std::string answer(const master::Request& request);

    /// How a request ends for the game.
    struct Outcome {
        platform::http::Transfer transfer;
        /// In seconds.
        double delay = 0;
    };
    Outcome honestly(const platform::http::Request& request) { return {{true, "", answer(request)}}; }
    /// While it is set, it decides in place of `honestly`.
    std::function<Outcome(const platform::http::Request&)> misbehave;

    /// Gives every account riches, an egg in each stage of hatching and all rewards to claim, so that any request can
    /// succeed.
    void spoilAccounts();
    master::Database& database() { return database_; }

    /// Tokens, device ids, proofs, passwords and link codes.
    std::set<std::string> secrets;

    /// The master's clock, which follows the game's.
    master::Time now() const;

private:
    class Line;

    TempFolder folder_;
    double elapsed_ = 0;
    master::Master master_;
    master::Database database_;
};

/// Fails the test when the log holds one of the secrets, as it stands or percent-encoded.
void expectNoSecrets(const std::string& log, const std::set<std::string>& secrets);

}  // namespace duskwend
