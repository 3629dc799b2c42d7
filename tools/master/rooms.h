#pragma once

#include <memory>
#include <string>
#include <vector>

#include "master/calendar.h"
#include "master/config.h"
#include "master/room_process.h"
#include "master/side.h"

namespace master {

/// The game server of one match. Its host is the player whose search started it, its guest the one paired with them.
struct Room {
    std::string id;
    int port = 0;
    int map = 1;
    std::string hostAlias;
    Side hostSide = Side::Trade;
    std::string guestAlias;
    bool hostHasConnected = false;
    /// Until it has a guest, asks for a bot, closes, or its host searches again.
    bool wantsGuest = true;
    Time openedAt = 0;
    /// When it is ended if it has not ended itself.
    Time deadline = 0;
    std::unique_ptr<RoomProcess> process;
};

/// The rooms that this master has started and that are still running. They end with it.
class Rooms {
public:
    explicit Rooms(const Config& config) : config_(config) {}

    /// Null when the limit is reached or the program does not start.
    std::shared_ptr<Room> open(const std::string& hostAlias, Side hostSide, int map, int rank, Time now);
    /// The room whose host has waited longest for this side, on the given map if there is one. Null when nobody waits.
    std::shared_ptr<Room> findWaitingFor(Side side, int map, Time now) const;
    std::shared_ptr<Room> find(const std::string& id) const;
    int countWaiting() const;

    /// The player has moved on, so nobody is sent to where they were waiting.
    void withdraw(const std::string& hostAlias);
    /// Gives the room a moment to end by itself.
    static void close(Room& room, Time now);
    /// Forgets the rooms that have ended, which frees their ports, and ends those past their deadline.
    void reap(Time now);

private:
    int freePort() const;

    const Config& config_;
    std::vector<std::shared_ptr<Room>> rooms_;
};

}  // namespace master
