/*
 * Turns a request into the text of its answer, one at a time under a mutex and inside one database
 * transaction. An answer that depends on a new room is held back until the room's process listens,
 * and that wait runs without the lock so that other requests go on. If the room does not come up,
 * it is closed and the request is carried out a second time with rooms ruled out.
 */
#include "master/master.h"

#include <cmath>

#include "master/identity.h"
#include "master/routes.h"
#include "platform/core/log.h"

namespace master {
namespace {

constexpr std::chrono::seconds kRoomStartPatience{4};

std::filesystem::path databaseFileIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "master.sqlite";
}

}  // namespace

// database_ opens its file from config_, since the parameter has been moved from by then, so
// config_ must stay declared ahead of database_.
Master::Master(Config config, Tables tables, std::vector<Bot> bundledBots, Clock wallClock, Clock steadyClock,
               std::uint32_t seed)
    : config_(std::move(config)),
      tables_(std::move(tables)),
      bundledBots_(std::move(bundledBots)),
      wallClock_(std::move(wallClock)),
      steadyClock_(std::move(steadyClock)),
      database_(databaseFileIn(config_.dataFolder)),
      dice_(seed) {
    database_.transaction([&] { cleanStoredNames(database_, dice_); });
}

std::optional<std::string> Master::answer(const Request& request) {
    const auto [answer, room, player] = carryOut(request, true);
    // The shared pointer in the outcome keeps the room alive through this wait, even if another
    // request takes it off the list meanwhile.
    if (!room || room->process->waitUntilListening(config_.roomListenAddress, room->port, kRoomStartPatience))
        return answer;

    {
        const std::scoped_lock lock(mutex_);
        // A player who gave up the seat by searching again while the room came up has that search's answer. Whoever
        // else took the room off the list, its player is owed a bot.
        if (!room->isHeldBy(player)) return answer;
        platform::log::warning("room {} did not come up; its player gets a bot", room->id);
        Rooms::close(*room, steadyClock_());
    }
    // The lock's scope has ended by now, because carryOut takes the same non-recursive mutex.
    return carryOut(request, false).answer;
}

void Master::reapRooms() {
    const std::scoped_lock lock(mutex_);
    rooms_.reap(steadyClock_());
}

Master::Outcome Master::carryOut(const Request& request, bool mayUseRooms) {
    const std::scoped_lock lock(mutex_);
    const Instant instant = wallClock_();
    Context context{.request = request,
                    .now = static_cast<Time>(std::floor(instant)),
                    .instant = instant,
                    .steady = steadyClock_(),
                    .config = config_,
                    .tables = tables_,
                    .bundledBots = bundledBots_,
                    .database = database_,
                    .dice = dice_,
                    .rooms = rooms_,
                    .mayUseRooms = mayUseRooms,
                    .awaitedRoom = nullptr,
                    .awaitedBy = {}};
    try {
        std::optional<std::string> answer;
        // Refusals are caught outside the transaction, so the exception passes through it and
        // undoes its writes before an answer is made.
        database_.transaction([&] { answer = route(context); });
        return {answer, context.awaitedRoom, context.awaitedBy};
    } catch (const Refusal& refusal) {
        return {answerWith(refusal.code()).dump(), nullptr, {}};
    } catch (const std::exception& error) {
        platform::log::error("{} failed: {}", request.path, error.what());
        return {answerWith(Code::Failure).dump(), nullptr, {}};
    }
}

}  // namespace master
