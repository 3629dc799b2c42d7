#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "master/context.h"

namespace master {

/// The master server without its sockets: a request goes in, the text of its answer comes out.
///
/// Requests are answered one at a time, each as one database transaction, so whatever has been answered survives a
/// kill. The only wait, for a new room to come up, happens outside that queue. Any thread may call.
class Master {
public:
    using Clock = std::function<Instant()>;

    /// `wallClock` tells the time of day, for what is stored and shown; `steadyClock` only ever moves forward, by
    /// the same seconds, and times the rooms' short waits, which a change of the wall clock must not move.
    Master(Config config, Tables tables, std::vector<Bot> bundledBots, Clock wallClock, Clock steadyClock,
           std::uint32_t seed);

    /// Nothing for a path that the request's port does not serve.
    std::optional<std::string> answer(const Request& request);
    /// To be called every so often.
    void reapRooms();

private:
    struct Outcome {
        std::optional<std::string> answer;
        std::shared_ptr<Room> awaitedRoom;
        std::string awaitedBy;
    };

    Outcome carryOut(const Request& request, bool mayUseRooms);

    const Config config_;
    const Tables tables_;
    const std::vector<Bot> bundledBots_;
    const Clock wallClock_;
    const Clock steadyClock_;
    std::mutex mutex_;
    Database database_;
    Dice dice_;
    Rooms rooms_{config_};
};

}  // namespace master
