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

Master::Master(Config config, Tables tables, std::vector<Bot> bundledBots, Clock clock, std::uint32_t seed)
    : config_(std::move(config)),
      tables_(std::move(tables)),
      bundledBots_(std::move(bundledBots)),
      clock_(std::move(clock)),
      database_(databaseFileIn(config_.dataFolder)),
      dice_(seed) {
    database_.transaction([&] { cleanStoredNames(database_, dice_); });
}

std::optional<std::string> Master::answer(const Request& request) {
    const auto [answer, room] = carryOut(request, true);
    if (!room || room->process->waitUntilListening(config_.roomListenAddress, room->port, kRoomStartPatience))
        return answer;

    {
        const std::scoped_lock lock(mutex_);
        // A room that its player gave up by searching again while it came up was ended on purpose, and that search
        // has its own answer.
        if (rooms_.find(room->id) != room) return answer;
        platform::log::warning("room {} did not come up; its player gets a bot", room->id);
        Rooms::close(*room, clock_());
    }
    return carryOut(request, false).answer;
}

void Master::reapRooms() {
    const std::scoped_lock lock(mutex_);
    rooms_.reap(clock_());
}

Master::Outcome Master::carryOut(const Request& request, bool mayUseRooms) {
    const std::scoped_lock lock(mutex_);
    const Instant instant = clock_();
    Context context{request,   static_cast<Time>(std::floor(instant)),
                    instant,   config_,
                    tables_,   bundledBots_,
                    database_, dice_,
                    rooms_,    mayUseRooms,
                    nullptr};
    try {
        std::optional<std::string> answer;
        database_.transaction([&] { answer = route(context); });
        return {answer, context.awaitedRoom};
    } catch (const Refusal& refusal) {
        return {answerWith(refusal.code()).dump(), nullptr};
    } catch (const std::exception& error) {
        platform::log::error("{} failed: {}", request.path, error.what());
        return {answerWith(Code::Failure).dump(), nullptr};
    }
}

}  // namespace master
