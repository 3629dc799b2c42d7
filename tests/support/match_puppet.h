#pragma once

#include <functional>
#include <map>
#include <memory>

#include "battle/net/player.h"
#include "battle/net/seat_ticket.h"
#include "battle/net/struct_serializer.h"
#include "platform/net/protocol.h"

namespace duskwend {

/// A client of a room with no game behind it: it says whatever the test makes it say, and notes what it is told.
class MatchPuppet {
public:
    struct Spawn {
        std::string templateName;
        Vec3 position;
        platform::net::Bytes state;
    };

    /// Connects to a room on this machine, and greets it as the current world's game would, with that seat ticket.
    /// Without a connect code it brings that of the seat which the ticket names.
    explicit MatchPuppet(int port, std::string ticket = {}, std::optional<std::uint32_t> connectCode = std::nullopt);

    /// Takes in what has arrived and sends what is waiting.
    void pump();
    void leave() { transport_.reset(); }

    /// From when the room has made its player object, and commands can be sent.
    bool hasPlayer() const { return playerId_ != 0; }
    bool wasDropped() const { return wasDropped_; }
    std::uint32_t playerId() const { return playerId_; }

    template <class... Args>
    void command(std::uint32_t callId, const Args&... args) {
        commandOn(playerId_, callId, args...);
    }
    template <class... Args>
    void commandOn(std::uint32_t objectId, std::uint32_t callId, const Args&... args) {
        platform::net::Writer body;
        body.write(callId);
        body.write(objectId);
        (body.write(args), ...);
        sendPacket(frame(platform::net::MessageType::Command, body));
    }
    void sendPacket(const platform::net::Bytes& packet);

    /// What a client says when its player starts.
    void introduce(const PLAYER_DATA& player);
    void drop(CARD_ID card, Vec3 position);

    /// The arguments of every such call on its own player object so far.
    template <class... Args>
    std::vector<std::tuple<Args...>> heard(std::uint32_t callId) const {
        std::vector<std::tuple<Args...>> all;
        for (const auto& [id, arguments] : calls_) {
            [[maybe_unused]] platform::net::Reader reader(arguments);
            if (id == callId) all.push_back(std::tuple<Args...>{reader.read<Args>()...});
        }
        return all;
    }
    bool hasHeard(std::uint32_t callId) const { return !heard<>(callId).empty(); }
    const std::string& scene() const { return scene_; }
    /// Every spawn so far whose template's name begins so. Players do not count.
    std::vector<Spawn> spawns(std::string_view prefix = {}) const;
    int livingTroops(JOB_TYPE side) const;
    std::size_t bytesReceived() const { return transport_->bytesReceived(); }

    /// When set, it is shown every packet as it is sent or received, whole and unread.
    std::function<void(const platform::net::Bytes& packet, bool isFromRoom)> tape;

private:
    void note(const platform::net::Message& message);
    void noteSpawn(platform::net::Reader& body);
    void noteState(platform::net::Reader& body);

    std::uint32_t digest_;
    std::string ticket_;
    std::vector<std::string> templateNames_;
    std::unique_ptr<platform::net::Transport> transport_;
    platform::net::FaultLog faults_;
    platform::net::ConnectionId connection_{};
    std::uint32_t playerId_ = 0;
    bool wasDropped_ = false;
    std::string scene_;
    std::vector<std::pair<std::uint32_t, platform::net::Bytes>> calls_;
    std::vector<Spawn> spawns_;
    std::map<std::uint32_t, JOB_TYPE> livingTroops_;  ///< By object id.
};

/// A deck as PLAYER_DATA carries it.
std::string deckText(const std::vector<CARD_LEVEL_DATA>& cards);

/// A ticket as the master server seals it, under the current world's internal password.
std::string sealedTicket(const SEAT_TICKET& ticket);
/// The connect code that the master server hands out with a seat, under the current world's internal password.
std::uint32_t seatCode(const std::string& room, JOB_TYPE side);
/// That of the seat which a ticket names, whether or not its proof holds; 0 for a text that names none.
std::uint32_t seatCode(const std::string& ticket);
/// What the master server vouches for of an honest player: their alias, side, level and rank, and the cards they
/// declare, at the levels declared.
SEAT_TICKET honestTicket(const PLAYER_DATA& player, const std::string& room);

}  // namespace duskwend
