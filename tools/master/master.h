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

    Master(Config config, Tables tables, std::vector<Bot> bundledBots, Clock clock, std::uint32_t seed);

    /// Nothing for a path that the request's port does not serve.
    std::optional<std::string> answer(const Request& request);
    /// To be called every so often.
    void reapRooms();

private:
    struct Outcome {
        std::optional<std::string> answer;
        std::shared_ptr<Room> awaitedRoom;
    };

    Outcome carryOut(const Request& request, bool mayUseRooms);

    const Config config_;
    const Tables tables_;
    const std::vector<Bot> bundledBots_;
    const Clock clock_;
    std::mutex mutex_;
    Database database_;
    Dice dice_;
    Rooms rooms_{config_};
};

}  // namespace master
