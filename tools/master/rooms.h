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
    /// The player whom the master has sent to the other seat. The seat is theirs until the master knows that they have
    /// not come and cannot come any more.
    std::string guestAlias;
    /// The room has seated its host, or said that the host is there.
    bool hostHasConnected = false;
    /// The room has seated its guest, on the master's word, so the seat is theirs for good.
    bool guestHasCome = false;
    /// Until it has a guest, asks for a bot, or closes.
    bool wantsGuest = true;
    /// It has asked for a bot, so a guest would come too late.
    bool hasHadBot = false;
    /// It has been told to end, and does so by itself.
    bool isClosing = false;
    /// Its match has been paid: the battle is over, and whoever leaves it now takes nothing from anybody.
    bool isPaid = false;
    /// Its host, or its guest, has given it up by searching again.
    bool hostHasMovedOn = false;
    bool guestHasMovedOn = false;
    /// On the master's steady clock, as are all of a room's times.
    Instant openedAt = 0;
    /// When it is ended if it has not ended itself.
    Instant deadline = 0;
    std::unique_ptr<RoomProcess> process;

    /// Whether the player still has a seat here, which they have not given up.
    bool isHeldBy(const std::string& alias) const {
        return (alias == hostAlias && !hostHasMovedOn) || (!alias.empty() && alias == guestAlias && !guestHasMovedOn);
    }
};

/// The rooms that this master has started and that are still running. They end with it.
///
/// A room seats nobody without asking the master first (`seat`), and the master says yes only to the player whom it
/// sent to that seat. So the master knows who has come, and never has to guess it from how long a client takes: a seat
/// that it has handed out is that player's until they give it up before the room has asked for them, and from then on
/// the room is told no for them, so the seat can go to another.
///
/// An account holds one room or seat at a time: when it searches again, or asks for a bot, whatever it held before is
/// given up at once, so that a player who searches over and over keeps no more than one room from the others. Where
/// the other player has come, the room plays on, since a battle may have begun there.
///
/// A player who gives up a seat, or a room that a guest was sent to, while its match is still to be played, and so may
/// leave somebody without an opponent, is restless for a while: they are seated in nobody's room, and nobody is seated
/// in theirs, so that searching over and over takes an honest player's match at most once in that while. So is a host
/// who gives up a room that guests are sent to on the chance that its host is on the way, without having come to it.
/// A host alone in a room that they came to, or that no longer waits for them, takes nothing from anybody, and neither
/// does a player who searches again after a battle that has been paid, from a room that is closing, or from one that
/// the other player has already given up.
///
/// Every time here is on the master's steady clock, which a change of the wall clock does not move.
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

    /// The room asks whether the player may take the seat of that side. Yes only for the host on theirs and for the
    /// guest whom the master sent to the other, while neither has given it up; from then on that seat is theirs.
    static bool seat(Room& room, const std::string& alias, Side side);
    /// The player has moved on. A room that they host, where no guest has come, ends now; a seat as a guest that
    /// they have not taken is given up, and that room waits for another guest. A room where the other player has come
    /// is no longer theirs, and closes once both of its players have moved on.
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
    /// When each restless player last gave up a room or seat whose match was still to be played.
    std::map<std::string, Instant> restless_;
};

}  // namespace master
