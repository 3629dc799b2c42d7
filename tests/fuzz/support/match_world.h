#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "faults/test_master.h"
#include "platform/net/transport.h"
#include "support/match_puppet.h"

namespace duskwend::fuzz {

/// A room whose host protects and whose guest attacks, both puppets that have come in by the rules. Its master answers
/// honestly.
class SeatedRoom {
public:
    static constexpr const char* kHost = "ann";
    static constexpr const char* kGuest = "bob";

    /// Hears every packet of both puppets as it is sent or received.
    using Tape = std::function<void(const platform::net::Bytes& packet, bool isFromRoom, bool isHost)>;

    /// Hears every request that the room makes of its master.
    using RequestTape = std::function<void(const master::Request& request)>;

    /// Where the puppets have got to when the room is handed over.
    enum class Stage {
        Greeted,   ///< They have their player objects, and have said nothing more.
        InBattle,  ///< They have declared their decks, and the trader is on its way.
    };

    explicit SeatedRoom(Stage stage = Stage::InBattle, const Tape& tape = {}, const RequestTape& requestTape = {});

    /// Lets the room and both puppets take a frame.
    void step();
    /// Once the battle is over or a puppet was sent away, another input would find nobody to hear it.
    bool isOver() const;
    /// Ends the battle as if the trader had fallen.
    void killTrader();

    TestMaster master;
    TestWorld room;
    std::optional<MatchPuppet> host, guest;
};

/// The deck, level and rank that a puppet declares when it takes its seat.
PLAYER_DATA puppetPlayer(const std::string& alias, JOB_TYPE side);

/// The real client in a match, and a room that is no more than a socket, so that an input reaches the client as the
/// room's packet.
class ClientInRoom {
public:
    ClientInRoom();

    /// Sends the packet to the client and lets it take a frame.
    void deliver(std::span<const std::uint8_t> packet);
    /// The client has left or was never there.
    bool isConnected() const { return client_ != platform::net::ConnectionId::None; }

private:
    void pump();

    std::unique_ptr<platform::net::Transport> room_;
    platform::net::ConnectionId client_{};
};

}  // namespace duskwend::fuzz
