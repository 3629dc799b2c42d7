#include "platform/net/transport.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"

namespace platform::net {
namespace {

constexpr std::size_t kChannels = 1;
constexpr int kLastPort = 65535;

// A silent peer is given up after five to eight seconds: longer than a slow scene load, shorter than a player waits.
constexpr enet_uint32 kMinSilenceMs = 5000;
constexpr enet_uint32 kMaxSilenceMs = 8000;

// A connection that is begun and left half-way gives its place back after this long, rather than after ENet's half
// minute, so that datagrams which begin connections and go no further cannot take every place. An honest peer finishes
// in one round trip, and has time for two repeats.
constexpr enet_uint32 kHandshakeMs = 2000;

constexpr enet_uint32 kLeastResendWaitMs = 200;
constexpr enet_uint32 kResendMarginMs = 50;
constexpr enet_uint32 kRecentMs = 1000;

// Taking in what has arrived stops after this long, so that a flood cannot hold up the frame; the rest waits in the
// socket for the next round. ENet reads at most so many datagrams a call.
constexpr auto kTakingInTime = std::chrono::milliseconds(4);
constexpr enet_uint32 kDatagramsACall = 256;
// Room for a frame of a heavy flood, so that the socket drops none of an honest peer's datagrams between two rounds.
constexpr int kListeningSocketBytes = 4 * 1024 * 1024;
constexpr int kFloodLines = 20;

/// ENet doubles the wait at every resend of a packet, and starts from a round trip that one slow frame inflates. As all
/// later packets queue behind a lost one, that freezes a battle for seconds, and can even end a sound connection. So
/// while the peer is evidently there, no packet waits much longer than the line's best round trip.
void hastenResends(ENetPeer& peer, enet_uint32 bestRoundTrip) {
    const enet_uint32 now = enet_time_get();
    if (ENET_TIME_DIFFERENCE(now, peer.lastReceiveTime) > kRecentMs) return;
    const enet_uint32 wait = std::max(kLeastResendWaitMs, bestRoundTrip + kResendMarginMs);
    ENetList* unanswered = &peer.sentReliableCommands;
    for (auto* entry = enet_list_begin(unanswered); entry != enet_list_end(unanswered); entry = enet_list_next(entry)) {
        auto& command = *reinterpret_cast<ENetOutgoingCommand*>(entry);
        command.roundTripTimeout = std::min(command.roundTripTimeout, wait);
    }
    peer.nextTimeout = peer.host->serviceTime;
}

std::optional<ENetAddress> resolve(const std::string& address, int port) {
    if (port < 0 || port > kLastPort) return std::nullopt;
    ENetAddress result{ENET_HOST_ANY, static_cast<enet_uint16>(port)};
    if (!address.empty() && enet_address_set_host(&result, address.c_str()) != 0) return std::nullopt;
    return result;
}

}  // namespace

struct Transport::Host {
    struct Peer {
        ENetPeer* enet;
        enet_uint32 bestRoundTrip = kRecentMs;
        int datagrams = kDatagramsAtOnce;
        int packets = kPacketsAtOnce;
        bool hasFloodedThisRound = false;
        int floodingRounds = 0;
    };

    ENetHost* enet = nullptr;
    std::map<ConnectionId, Peer> peers;
    std::uint32_t lastId = 0;
    std::unordered_map<std::uint64_t, int> strangersDatagrams;  ///< This round's, by address.
    int floodLines = 0;
    bool isInRound = false;
    std::deque<Event> round;  ///< What is still to be handed out of this round.

    /// The host whose socket is being read, since ENet's hook is handed only ENet's own host.
    static inline thread_local Host* takingIn = nullptr;

    Host(const ENetAddress* address, std::size_t maxConnections) {
        enet_initialize();
        enet = enet_host_create(address, maxConnections, kChannels, 0, 0);
        if (!enet) return;
        enet->maximumPacketSize = kMaxPacketBytes;
        enet->maximumWaitingData = 4 * kMaxPacketBytes;
        enet->intercept = &Host::screen;
        if (address) enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kListeningSocketBytes);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host() {
        if (enet) enet_host_destroy(enet);
        enet_deinitialize();
    }

    ConnectionId add(ENetPeer* peer) {
        enet_peer_timeout(peer, 0, kMinSilenceMs, kMaxSilenceMs);
        return peers.emplace(ConnectionId{++lastId}, Peer{peer}).first->first;
    }

    ConnectionId find(const ENetPeer* peer) const {
        for (const auto& [id, candidate] : peers) {
            if (candidate.enet == peer) return id;
        }
        return ConnectionId::None;
    }

    Peer* findByAddress(const ENetAddress& address) {
        for (auto& [id, peer] : peers) {
            if (peer.enet->address.host == address.host && peer.enet->address.port == address.port) return &peer;
        }
        return nullptr;
    }

    /// Lets a datagram through to be decoded, or throws it away unread when its sender has used up its allowance.
    static int ENET_CALLBACK screen(ENetHost* /*enet*/, ENetEvent* /*event*/) {
        if (!takingIn) return 0;
        Host& host = *takingIn;
        if (Peer* peer = host.findByAddress(host.enet->receivedAddress)) {
            if (peer->datagrams > 0) {
                --peer->datagrams;
                return 0;
            }
            peer->hasFloodedThisRound = true;
            return 1;
        }
        // Each address on its own, so that one that goes on after its connection was closed shuts nobody out.
        const ENetAddress& from = host.enet->receivedAddress;
        const std::uint64_t address = std::uint64_t{from.host} << 16 | from.port;
        return host.strangersDatagrams[address]++ < kStrangersDatagramsARound ? 0 : 1;
    }

    /// Refills the allowances and takes in what has arrived until the socket is empty, or the time for it is up.
    void takeIn() {
        for (auto& [id, peer] : peers) {
            peer.datagrams = std::min(peer.datagrams + kDatagramsARound, kDatagramsAtOnce);
            peer.packets = std::min(peer.packets + kPacketsARound, kPacketsAtOnce);
        }
        strangersDatagrams.clear();
        takingIn = this;
        // ENet reads the socket only once it has handed out every event that waits, so they are all taken here.
        const auto until = std::chrono::steady_clock::now() + kTakingInTime;
        for (ENetEvent event{}; std::chrono::steady_clock::now() < until;) {
            const enet_uint32 before = enet->totalReceivedPackets;
            const int result = enet_host_service(enet, &event, 0);
            if (result > 0) {
                if (auto translated = translate(event)) round.push_back(std::move(*translated));
            } else if (result < 0 || enet->totalReceivedPackets - before < kDatagramsACall) {
                break;
            }
        }
        takingIn = nullptr;
        countFloods();
        hurryHandshakes();
    }

    /// ENet gives a connection that has been begun its place at once, and no event until it has been made.
    void hurryHandshakes() {
        for (ENetPeer* peer = enet->peers; peer != enet->peers + enet->peerCount; ++peer) {
            if (peer->state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT && peer->timeoutMaximum != kHandshakeMs) {
                enet_peer_timeout(peer, 0, kHandshakeMs, kHandshakeMs);
            }
        }
    }

    /// A flooder that connects again and again could otherwise write two lines every time.
    void note(const char* line) {
        if (floodLines < kFloodLines) log::warning("{}", line);
        if (++floodLines == kFloodLines) log::warning("Peers keep flooding; the rest of it goes unlogged");
    }

    /// Closes every connection that has flooded for too many rounds.
    void countFloods() {
        for (auto next = peers.begin(); next != peers.end();) {
            const auto current = next++;
            Peer& peer = current->second;
            if (!std::exchange(peer.hasFloodedThisRound, false)) continue;
            if (peer.floodingRounds++ == 0) note("A peer sends too much; the rest is thrown away unread");
            if (peer.floodingRounds < kFloodingRounds) continue;
            note("A peer goes on sending too much; its connection is closed");
            enet_peer_disconnect_now(peer.enet, 0);
            round.push_back(Event{Event::Kind::Closed, current->first, {}});
            peers.erase(current);
        }
    }

    std::optional<Event> translate(const ENetEvent& event) {
        ConnectionId id = find(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            if (id == ConnectionId::None) id = add(event.peer);
            // The throttle reads a jittery line as a full one and would hold the battle's few bytes back.
            event.peer->packetThrottleDeceleration = 0;
            return Event{Event::Kind::Connected, id, {}};
        }
        Bytes packet;
        if (event.packet) {
            Peer* peer = id == ConnectionId::None ? nullptr : &peers.at(id);
            if (peer && peer->packets > 0) {
                --peer->packets;
                packet.assign(event.packet->data, event.packet->data + event.packet->dataLength);
            } else if (peer) {
                peer->hasFloodedThisRound = true;
                id = ConnectionId::None;
            }
            enet_packet_destroy(event.packet);
        }
        if (id == ConnectionId::None) return std::nullopt;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) return Event{Event::Kind::Received, id, std::move(packet)};
        peers.erase(id);
        return Event{Event::Kind::Closed, id, {}};
    }
};

Transport::Transport(std::unique_ptr<Host> host) : host_(std::move(host)) {}

Transport::~Transport() {
    flush();
    for (const auto& [id, peer] : host_->peers) enet_peer_disconnect_now(peer.enet, 0);
}

std::unique_ptr<Transport> Transport::listen(const std::string& address, int port, std::size_t maxConnections) {
    const auto local = resolve(address, port);
    if (!local) return nullptr;
    auto host = std::make_unique<Host>(&*local, maxConnections);
    if (!host->enet) return nullptr;
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::unique_ptr<Transport> Transport::connect(const std::string& address, int port) {
    const auto remote = resolve(address, port);
    if (!remote || address.empty()) return nullptr;
    auto host = std::make_unique<Host>(nullptr, 1);
    ENetPeer* peer = host->enet ? enet_host_connect(host->enet, &*remote, kChannels, 0) : nullptr;
    if (!peer) return nullptr;
    host->add(peer);
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

std::optional<Transport::Event> Transport::poll() {
    Host& host = *host_;
    if (!std::exchange(host.isInRound, true)) host.takeIn();
    while (!host.round.empty()) {
        Event next = std::move(host.round.front());
        host.round.pop_front();
        // A connection closed since it was taken in raises nothing more.
        if (next.kind == Event::Kind::Closed || host.peers.contains(next.connection)) return next;
    }
    for (auto& [id, peer] : host.peers) {
        peer.bestRoundTrip = std::min(peer.bestRoundTrip, peer.enet->roundTripTime);
        hastenResends(*peer.enet, peer.bestRoundTrip);
    }
    host.isInRound = false;
    return std::nullopt;
}

void Transport::send(ConnectionId connection, std::span<const std::uint8_t> packet) {
    const auto peer = host_->peers.find(connection);
    if (peer == host_->peers.end()) return;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peer->second.enet, 0, copy) != 0) enet_packet_destroy(copy);
}

void Transport::close(ConnectionId connection) {
    if (const auto peer = host_->peers.extract(connection)) enet_peer_disconnect_later(peer.mapped().enet, 0);
}

void Transport::cut(ConnectionId connection) {
    if (const auto peer = host_->peers.extract(connection)) enet_peer_disconnect_now(peer.mapped().enet, 0);
}

void Transport::flush() {
    enet_host_flush(host_->enet);
}

int Transport::port() const {
    return host_->enet->address.port;
}

std::size_t Transport::bytesReceived() const {
    return host_->enet->totalReceivedData;
}

}  // namespace platform::net
