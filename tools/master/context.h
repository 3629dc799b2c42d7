#pragma once

#include <memory>

#include "master/account.h"
#include "master/answer.h"
#include "master/bots.h"
#include "master/config.h"
#include "master/database.h"
#include "master/dice.h"
#include "master/request.h"
#include "master/rooms.h"
#include "master/tables.h"

namespace master {

/// What a handler works with while it answers one request, inside that request's transaction.
struct Context {
    const Request& request;
    /// In whole seconds, for what is stored or dated.
    const Time now;
    /// The same moment as finely as the clock tells it.
    const Instant instant;
    /// The moment on a clock that only moves forward, whatever is done to the wall clock, for the master's own short
    /// waits: those of its rooms.
    const Instant steady;
    const Config& config;
    const Tables& tables;
    const std::vector<Bot>& bundledBots;
    Database& database;
    Dice& dice;
    Rooms& rooms;
    /// False when a search is answered anew because its room did not come up.
    const bool mayUseRooms;
    /// Set by a search: the answer is held back until this room listens.
    std::shared_ptr<Room> awaitedRoom;
    /// Whose seat there the answer gives.
    std::string awaitedBy;
};

}  // namespace master
