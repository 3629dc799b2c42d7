#pragma once

#include <map>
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
    /// Until it has a guest, asks for a bot, or closes.
    bool wantsGuest = true;
    /// It has asked for a bot, so a guest would come too late.
    bool hasHadBot = false;
    /// It has been told to end, and does so by itself.
    bool isClosing = false;
    /// Its host, or its guest, has searched again after the other may have come.
    bool hostHasMovedOn = false;
    bool guestHasMovedOn = false;
    Instant openedAt = 0;
    /// When its guest was sent to it.
    Instant seatedAt = 0;
    /// When it is ended if it has not ended itself.
    Instant deadline = 0;
    std::unique_ptr<RoomProcess> process;
};

/// The rooms that this master has started and that are still running. They end with it.
///
/// An account holds one room or seat at a time: when it searches again, or asks for a bot, whatever it held before is
/// given up at once, so that a player who searches over and over keeps no more than one room from the others. Where
/// the other player may already be in the room, the room plays on, since a battle may have begun there.
///
/// A player who gives up a room in which they leave a guest, a room that they have just opened and not come to, or a
/// seat as a guest, is restless for a while: they are seated in nobody's room, and nobody is seated in theirs, so that
/// searching over and over takes no honest player's match. A client comes to its room two seconds after its answer,
/// and then stays for its battle, so an honest player hardly ever becomes restless.
class Rooms {
public:
    explicit Rooms(const Config& config) : config_(config) {}

    /// Null when the limit is reached or the program does not start.
    std::shared_ptr<Room> open(const std::string& hostAlias, Side hostSide, int map, int rank, Instant now);
    /// The room whose host has waited longest for this side, on the given map if there is one. Null when nobody waits
    /// or the one who asks is restless.
    std::shared_ptr<Room> findWaitingFor(const std::string& guestAlias, Side side, int map, Instant now) const;
    std::shared_ptr<Room> find(const std::string& id) const;
    int countWaiting() const;
    /// Those that count against the limit: all but the ones that are closing.
    int countInUse() const;

    /// The player has moved on. A room that they host, where nobody else can be yet, ends now; a seat as a guest,
    /// where they cannot have come yet, is given up, and that room waits for another guest. A room where the other
    /// player may be is no longer theirs, and closes once both of its players have moved on.
    void release(const std::string& alias, Instant now);
    /// Gives the room a moment to end by itself.
    static void close(Room& room, Instant now);
    /// Forgets the rooms that have ended, which frees their ports, and ends those past their deadline.
    void reap(Instant now);

private:
    int freePort() const;
    bool isRestless(const std::string& alias, Instant now) const;
    static void moveOn(Room& room, bool& hasMovedOn, Instant now);

    const Config& config_;
    std::vector<std::shared_ptr<Room>> rooms_;
    /// When each restless player last gave up a room or seat that they had not come to.
    std::map<std::string, Instant> restless_;
};

}  // namespace master
