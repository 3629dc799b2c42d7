#pragma once

#include "battle/net/player_data.h"
#include "platform/core/form.h"
#include "platform/core/json.h"
#include "platform/crypto/secrets.h"
#include "support/local_master.h"

namespace duskwend {

/// A new account at the master server, so that a MatchPuppet can be paired like any player. Its requests block.
class PuppetAccount {
public:
    explicit PuppetAccount(const LocalMaster& master);

    /// The port of the room that the search leads to. Throws when it leads to none.
    int search(JOB_TYPE side);
    const std::string& alias() const { return alias_; }
    /// The seat ticket that the last search gave.
    const std::string& ticket() const { return ticket_; }
    /// And the seat's connect code.
    std::uint32_t connectCode() const { return connectCode_; }
    /// The code of the last answer, also of one that `search` threw for: 2002 for a bot.
    int lastCode() const { return lastCode_; }
    /// What a fresh login is told of the account, as the master keeps it now.
    platform::Json state();

private:
    platform::Json ask(const std::string& path, platform::Form form);
    platform::Json logIn(platform::Form form);

    std::string address_;
    std::string loginConstant_;
    std::string device_ = platform::secureRandomHex(16);
    std::string token_;
    std::string alias_;
    std::string ticket_;
    std::uint32_t connectCode_ = 0;
    int requests_ = 0;
    int lastCode_ = 0;
};

}  // namespace duskwend
