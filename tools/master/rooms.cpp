#include "master/rooms.h"

#include <algorithm>

#include "platform/crypto/secrets.h"

namespace master {
namespace {

constexpr std::size_t kRoomIdBytes = 8;
constexpr int kPortAttempts = 16;
/// A room closes itself after three minutes.
constexpr Time kLongestRoomLife = 200;
constexpr Time kSecondsToExit = 5;
/// A host connects two seconds after its answer, and an empty room closes after five. A guest, who needs two seconds
/// as well, is not sent after a host who may have given up.
constexpr Time kSecondsForHostToConnect = 3;

}  // namespace

std::shared_ptr<Room> Rooms::open(const std::string& hostAlias, Side hostSide, int map, int rank, Time now) {
    if (std::ssize(rooms_) >= config_.maxRooms) return nullptr;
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

std::shared_ptr<Room> Rooms::findWaitingFor(Side side, int map, Time now) const {
    std::shared_ptr<Room> onOtherMap;
    for (const std::shared_ptr<Room>& room : rooms_) {
        const bool hostIsThere = room->hostHasConnected || now - room->openedAt <= kSecondsForHostToConnect;
        if (!room->wantsGuest || room->hostSide == side || !hostIsThere) continue;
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

void Rooms::withdraw(const std::string& hostAlias) {
    for (const std::shared_ptr<Room>& room : rooms_) {
        if (room->hostAlias == hostAlias) room->wantsGuest = false;
    }
}

void Rooms::close(Room& room, Time now) {
    room.wantsGuest = false;
    room.deadline = std::min(room.deadline, now + kSecondsToExit);
}

void Rooms::reap(Time now) {
    std::erase_if(rooms_, [&](const auto& room) { return now >= room->deadline || !room->process->isRunning(); });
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
