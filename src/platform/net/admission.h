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
// - Every connect is judged, whoever sends it. A socket (an address and port) holds one place at most: a connect from
//   one that already holds a place or a connection gets no other, whatever code it carries. A connect that is sent
//   again, with the same connect id, is dropped too: the place that the first made sends its answer again until it is
//   acknowledged.
// - What is counted is what the host really holds: a place is the host's peer of one socket and connect id, and it is
//   forgotten as soon as the host holds no such peer, so that a connect which ENet itself refuses holds nothing.
// - A place is a connection in the making until its handshake is done. Its datagrams spend an allowance of its own,
//   so many a round, so that a place which floods cannot cost another place of the same address its handshake; and it
//   is taken back if it is not a connection two seconds after its connect. So is a place in the making that the door
//   never let in.
// - The connects of senders without a place, which are all that the host reads of them, spend an allowance of their
//   address and code, so that more ports buy no more, and whoever has one seat's code cannot spend the other seat's.
//   As an address holds few places, all that the host reads of one address in a round stays bounded.
// - Everything else that strangers send is thrown away unread.

#include <chrono>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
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
    /// Datagrams a round for each place: an honest handshake takes two or three, and a few repeats.
    static constexpr int kPlaceDatagramsARound = 16;
    /// Connects a round for all the senders without a place of one address, with one code.
    static constexpr int kStrangersDatagramsARound = 16;

    enum class PlaceState { Gone, Making, Made };

    /// One place: the socket that it was made for, and the connect id of the connect that made it.
    struct PlaceId {
        Address from;
        std::uint32_t connectId = 0;

        auto operator<=>(const PlaceId&) const = default;
    };
    /// A place that the host holds, as it stands.
    struct Held {
        PlaceId id;
        PlaceState state;
    };
    /// What a datagram that begins a connection carries.
    struct Connect {
        std::uint32_t id;
        std::uint32_t code;
    };

    /// A host that only connects out takes no connects at all.
    explicit Admission(bool takesConnects) : takesConnects_(takesConnects) {}

    /// From now on a connect must carry one of these codes. With none, any connect may take a place.
    void expectCodes(std::vector<std::uint32_t> codes) { codes_ = std::move(codes); }

    /// Refills the allowances of strangers. A connection's own is refilled by `refill`.
    void startRound();
    static void refill(Allowance& allowance);

    /// A datagram from a sender without a connection, the connect in it if it begins one, and every place that the
    /// host holds. Whether the host may read it; a connect that may is given its place at once.
    bool letsIn(Address from, std::optional<Connect> connect, std::span<const Held> held, Clock::time_point now);
    /// A datagram from a connection spends its allowance, and a connect from there takes no place.
    static bool letsInFromConnection(Allowance& allowance, bool isConnect) {
        return allowance.takeDatagram() && !isConnect;
    }

    /// Forgets the places that the host no longer holds, and names those that it must take back: the ones still in the
    /// making after their time, and any in the making that was never let in.
    std::vector<PlaceId> reviewPlaces(Clock::time_point now, std::span<const Held> held);

    /// At the end of a round: whether a connection has sent too much for too long, and must be closed.
    bool closesAfterRound(Allowance& allowance);
    /// The lines about floods at this door, which whoever reads the connections' messages writes too, so that one host
    /// writes no more of them than one log does.
    FaultLog& floods() { return floods_; }

private:
    struct Place {
        std::uint32_t code;
        Clock::time_point since;
        bool isMade = false;
        int datagrams = kPlaceDatagramsARound;  ///< Still to be read in this round.
    };

    /// Forgets the places that the host no longer holds, and notes those that are connections now.
    void settle(std::span<const Held> held);
    bool mayTakePlace(Address from, std::uint32_t code) const;
    bool spendStrangersDatagram(std::uint32_t host, std::uint32_t code);

    bool takesConnects_;
    std::vector<std::uint32_t> codes_;
    std::map<PlaceId, Place> places_;
    /// This round's connects of senders without a place, by address and code.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> strangersDatagrams_;
    FaultLog floods_{"Peers keep sending too much; the rest of it goes unlogged"};
};

}  // namespace platform::net
