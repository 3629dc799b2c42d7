#pragma once

// Admission is the policy at a host's door: who may take one of its places, and how much each sender may hand it.
// The transport moves datagrams and asks it about each one before anything decodes or copies it.
//
// - A connection spends its own allowance: so many datagrams and packets at once, then so many a round. What it sends
//   beyond that is thrown away unread, and one that goes on sending too much is closed.
// - A stranger, any sender without a connection, gets a place only with a connect that carries a code the host was
//   told to expect, and only while that code and that address hold few enough places. Codes are handed out with the
//   seats, so somebody who merely finds the port cannot take a place, however many addresses or ports they have. A
//   connect that is refused gets no answer.
// - A place is a connection in the making until its handshake is done. Its datagrams spend an allowance of its
//   address, which all its places share, and it is taken back if it is not a connection two seconds after its connect.
// - Everything else that strangers send is thrown away unread.

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/net/fault_log.h"

namespace platform::net {

/// Where a datagram comes from: an IPv4 address and a port.
struct Address {
    std::uint32_t host = 0;
    std::uint16_t port = 0;

    auto operator<=>(const Address&) const = default;
};

/// What one connection may still send in this round, and how often it has sent too much.
struct Allowance {
    static constexpr int kPacketsAtOnce = 2000;
    static constexpr int kPacketsARound = 8;
    /// A datagram holds at most 32 packets, or a fragment of a large one.
    static constexpr int kDatagramsAtOnce = 2000;
    static constexpr int kDatagramsARound = 16;
    /// Rounds with something thrown away, in all, before the connection is closed.
    static constexpr int kFloodingRounds = 30;

    int datagrams = kDatagramsAtOnce;
    int packets = kPacketsAtOnce;
    bool hasFloodedThisRound = false;
    int floodingRounds = 0;

    /// Whether one more may be taken; if not, it is noted that the connection sent too much.
    bool takeDatagram() { return take(datagrams); }
    bool takePacket() { return take(packets); }

private:
    bool take(int& left);
};

class Admission {
public:
    using Clock = std::chrono::steady_clock;

    /// One seat's connection, and one more should its first try have been left half-way.
    static constexpr int kPlacesACode = 2;
    /// Both seats of a match may come from one address, as two players on one machine or behind one router do.
    static constexpr int kPlacesAnAddress = 2 * kPlacesACode;
    /// An honest peer makes its connection in one round trip, and has time for two repeats.
    static constexpr Clock::duration kTimeToConnect = std::chrono::seconds(2);
    /// Datagrams a round for all the places of one address that are still connections in the making.
    static constexpr int kStrangersDatagramsARound = 16;

    enum class PlaceState { Gone, Making, Made };

    /// A host that only connects out takes no connects at all.
    explicit Admission(bool takesConnects) : takesConnects_(takesConnects) {}

    /// From now on a connect must carry one of these codes. With none, any connect may take a place.
    void expectCodes(std::vector<std::uint32_t> codes) { codes_ = std::move(codes); }

    /// Refills the allowances of strangers. A connection's own is refilled by `refill`.
    void startRound();
    static void refill(Allowance& allowance);

    /// A datagram from a sender without a connection: where its place stands, and the connect code in it if it
    /// begins a connection. Whether the host may read it; a connect that may is given its place at once.
    bool letsIn(Address from, PlaceState place, std::optional<std::uint32_t> connectCode, Clock::time_point now);

    /// Forgets the places whose connections are gone, and names those that are still in the making after their time,
    /// which the host must take back.
    std::vector<Address> reviewPlaces(Clock::time_point now, const std::function<PlaceState(Address)>& stateOf);

    /// At the end of a round: whether a connection has sent too much for too long, and must be closed.
    bool closesAfterRound(Allowance& allowance);

private:
    struct Place {
        std::uint32_t code;
        Clock::time_point since;
        bool isMade = false;
    };

    bool mayTakePlace(Address from, std::uint32_t code) const;
    bool spendStrangersDatagram(std::uint32_t host);

    bool takesConnects_;
    std::vector<std::uint32_t> codes_;
    std::map<Address, Place> places_;
    /// This round's datagrams of places in the making, by address alone, so that more ports buy no more.
    std::map<std::uint32_t, int> strangersDatagrams_;
    FaultLog floods_{"Peers keep flooding; the rest of it goes unlogged"};
};

}  // namespace platform::net
