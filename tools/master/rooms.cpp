#include "master/rooms.h"

#include <algorithm>

#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kRoomIdBytes = 8;
constexpr int kPortAttempts = 16;
/// A room closes itself after three minutes.
constexpr Instant kLongestRoomLife = 200;
constexpr Instant kSecondsToExit = 5;
/// A host connects two seconds after its answer, and an empty room closes after five. A guest, who needs two seconds
/// as well, is not sent after a host who may have given up.
constexpr Instant kSecondsForHostToConnect = 3;
/// Longer than a host waits for its guest before it asks for a bot, so that a restless host's room has none.
constexpr Instant kSecondsRestless = 10;

/// Whether a player who leaves the room now may leave somebody without an opponent: its match is still to be played,
/// and the other player has not given it up already.
bool leavesSomebody(const Room& room, bool otherHolds) {
    return otherHolds && !room.isPaid && !room.isClosing;
}

/// Whether guests are sent to the room: its host has come, or has had too little time to.
bool isHostThere(const Room& room, Instant now) {
    return room.hostHasConnected || now - room.openedAt <= kSecondsForHostToConnect;
}

}  // namespace

std::shared_ptr<Room> Rooms::open(const std::string& hostAlias, Side hostSide, int map, int rank, Instant now) {
    if (countInUse() >= config_.maxRooms) return nullptr;
    auto room = std::make_shared<Room>();
    room->id = platform::secureRandomHex(kRoomIdBytes);
    room->port = freePort();
    room->map = map;
    room->hostAlias = hostAlias;
    room->hostSide = hostSide;
    room->openedAt = now;
    room->deadline = now + kLongestRoomLife;
    if (room->port == 0) return nullptr;

    // clang-format off
    const std::vector<std::string> arguments{
        "--room", room->id,
        "--port", std::to_string(room->port),
        "--side", std::string(nameOf(hostSide)),
        "--map", std::to_string(map),
        "--host", hostAlias,
        "--rank", std::to_string(rank)};
    // clang-format on
    // A room does not read the settings file that the master was given.
    const std::map<std::string, std::string> variables{
        {"DUSKWEND_ROOM_LISTEN", config_.roomListenAddress},

        {"DUSKWEND_INTERNAL_PASSWORD", config_.internalPassword},
        {"DUSKWEND_INTERNAL_PORT", std::to_string(config_.internalPort)}};
    room->process = std::make_unique<RoomProcess>(config_.roomProgram, arguments, variables);
    if (!room->process->isRunning()) return nullptr;
    rooms_.push_back(room);
    return room;
}

std::shared_ptr<Room> Rooms::findWaitingFor(const std::string& guestAlias, Side side, int map, Instant now) const {
    if (isRestless(guestAlias, now)) return nullptr;
    std::shared_ptr<Room> onOtherMap;
    for (const std::shared_ptr<Room>& room : rooms_) {
        if (!room->wantsGuest || room->hostSide == side || !isHostThere(*room, now) || isRestless(room->hostAlias, now))
            continue;
        if (room->map == map) return room;
        if (!onOtherMap) onOtherMap = room;
    }
    return onOtherMap;
}

std::shared_ptr<Room> Rooms::find(const std::string& id) const {
    const auto room = std::ranges::find(rooms_, id, &Room::id);
    return room == rooms_.end() ? nullptr : *room;
}

int Rooms::countWaiting() const {
    return static_cast<int>(std::ranges::count(rooms_, true, &Room::wantsGuest));
}

int Rooms::countInUse() const {
    return static_cast<int>(std::ranges::count(rooms_, false, &Room::isClosing));
}

bool Rooms::seat(Room& room, const std::string& alias, Side side) {
    if (room.isClosing || alias.empty()) return false;
    if (side == room.hostSide) {
        if (alias != room.hostAlias || room.hostHasMovedOn) return false;
        room.hostHasConnected = true;
        return true;
    }
    if (alias != room.guestAlias || room.guestHasMovedOn) return false;
    room.guestHasCome = true;
    return true;
}

void Rooms::release(const std::string& alias, Instant now) {
    std::erase_if(rooms_, [&](const std::shared_ptr<Room>& room) {
        if (room->hostAlias != alias || room->hostHasMovedOn) return false;
        // One who gives up a room that guests are sent to on the word that they are on their way has offered
        // themselves to others without coming, as one does who searches over and over.
        const bool wasOfferedInVain = !room->hostHasConnected && isHostThere(*room, now);
        const bool guestHolds = !room->guestAlias.empty() && !room->guestHasMovedOn;
        if (leavesSomebody(*room, guestHolds || wasOfferedInVain)) restless_[alias] = now;
        if (room->guestHasCome) {
            moveOn(*room, room->hostHasMovedOn, now);
            return false;
        }
        // No guest is there, and none can come once it has stopped. It is stopped here rather than left to close, so
        // that its port and its place under the limit are free at once.
        room->hostHasMovedOn = true;
        room->wantsGuest = false;
        room->process->stop();
        return true;
    });
    for (const std::shared_ptr<Room>& room : rooms_) {
        if (room->guestAlias != alias || room->guestHasMovedOn) continue;
        if (leavesSomebody(*room, !room->hostHasMovedOn)) restless_[alias] = now;
        if (room->guestHasCome) {
            moveOn(*room, room->guestHasMovedOn, now);
            continue;
        }
        // The room has not asked for this player, and will be told no if it does, so the seat is free for another
        // guest. The match stays on record until one is seated.
        room->guestAlias.clear();
        room->wantsGuest = !room->hasHadBot && !room->isClosing;
    }
}

void Rooms::moveOn(Room& room, bool& hasMovedOn, Instant now) {
    // The other player has come and the battle may have begun, so the room plays on for them, but it is no longer this
    // one's. Once both have gone it is of use to nobody, and has only a moment to send what it owes.
    hasMovedOn = true;
    if (room.hostHasMovedOn && room.guestHasMovedOn) close(room, now);
}

void Rooms::close(Room& room, Instant now) {
    room.wantsGuest = false;
    room.isClosing = true;
    room.deadline = std::min(room.deadline, now + kSecondsToExit);
}

void Rooms::reap(Instant now) {
    std::erase_if(restless_, [&](const auto& player) { return now - player.second >= kSecondsRestless; });
    std::erase_if(rooms_, [&](const auto& room) { return now >= room->deadline || !room->process->isRunning(); });
}

bool Rooms::isRestless(const std::string& alias, Instant now) const {
    const auto player = restless_.find(alias);
    return player != restless_.end() && now - player->second < kSecondsRestless;
}

/// A room that is still starting has not bound its port yet, so the system may offer that port again.
int Rooms::freePort() const {
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        const int port = findFreeUdpPort();
        if (std::ranges::count(rooms_, port, &Room::port) == 0) return port;
    }
    return 0;
}

}  // namespace master
