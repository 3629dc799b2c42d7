#include "platform/net/transport.h"

#include <enet/enet.h>
#include <enet/time.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

#include "platform/net/admission.h"

namespace platform::net {
namespace {

constexpr std::size_t kChannels = 1;
constexpr int kLastPort = 65535;

// A silent peer is given up after five to eight seconds: longer than a slow scene load, shorter than a player waits.
constexpr enet_uint32 kMinSilenceMs = 5000;
constexpr enet_uint32 kMaxSilenceMs = 8000;

constexpr enet_uint32 kLeastResendWaitMs = 200;
constexpr enet_uint32 kResendMarginMs = 50;
constexpr enet_uint32 kRecentMs = 1000;

// Taking in what has arrived stops after this long, so that a flood cannot hold up the frame; the rest waits in the
// socket, and is read while the host would otherwise be idle, or in the next round.
constexpr auto kTakingInTime = std::chrono::milliseconds(4);
// Room for a frame of a heavy flood, so that the socket drops none of an honest peer's datagrams between two reads.
// A client's port can be flooded as well as a room's.
constexpr int kSocketBytes = 4 * 1024 * 1024;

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

Address addressOf(const ENetAddress& address) {
    return {address.host, address.port};
}

/// What a datagram carries if it begins a connection: a connect command, to no peer yet, uncompressed. ENet reads no
/// other datagram to no peer, and makes no peer of any other.
std::optional<Admission::Connect> connectIn(const enet_uint8* data, std::size_t length) {
    ENetProtocolHeader header{};
    if (length < sizeof header.peerID) return std::nullopt;
    std::memcpy(&header, data, std::min(length, sizeof header));
    const enet_uint16 word = ENET_NET_TO_HOST_16(header.peerID);
    const std::size_t headerBytes = word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof header : sizeof header.peerID;
    const enet_uint16 peerId = word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    ENetProtocolConnect connect{};
    if (peerId != ENET_PROTOCOL_MAXIMUM_PEER_ID || word & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED ||
        length < headerBytes + sizeof connect) {
        return std::nullopt;
    }
    std::memcpy(&connect, data + headerBytes, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    // ENet keeps the connect id as it came.
    return Admission::Connect{connect.connectID, ENET_NET_TO_HOST_32(connect.data)};
}

Admission::PlaceState placeStateOf(const ENetPeer& peer) {
    switch (peer.state) {
        case ENET_PEER_STATE_DISCONNECTED:
        case ENET_PEER_STATE_ZOMBIE: return Admission::PlaceState::Gone;
        case ENET_PEER_STATE_CONNECTING:
        case ENET_PEER_STATE_ACKNOWLEDGING_CONNECT:
        case ENET_PEER_STATE_CONNECTION_PENDING:
        case ENET_PEER_STATE_CONNECTION_SUCCEEDED: return Admission::PlaceState::Making;
        default: return Admission::PlaceState::Made;
    }
}

}  // namespace

struct Transport::Host {
    struct Peer {
        ENetPeer* enet;
        enet_uint32 bestRoundTrip = kRecentMs;
        Allowance allowance;
    };

    ENetHost* enet = nullptr;
    Admission admission;
    std::map<ConnectionId, Peer> peers;
    std::uint32_t lastId = 0;
    bool isInRound = false;
    std::deque<Event> round;                  ///< What is still to be handed out of this round.
    std::vector<Admission::Held> heldPlaces;  ///< Kept from one datagram to the next, so that judging costs no memory.

    /// The host whose socket is being read, since ENet's hook is handed only ENet's own host.
    static inline thread_local Host* takingIn = nullptr;

    Host(const ENetAddress* address, std::size_t maxConnections) : admission(address != nullptr) {
        enet_initialize();
        enet = enet_host_create(address, maxConnections, kChannels, 0, 0);
        if (!enet) return;
        enet->maximumPacketSize = kMaxPacketBytes;
        enet->maximumWaitingData = 4 * kMaxPacketBytes;
        enet->intercept = &Host::screen;
        enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kSocketBytes);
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

    /// Every place that ENet holds for a stranger, as the door counts them: not this host's own connect out.
    std::span<const Admission::Held> held() {
        heldPlaces.clear();
        for (ENetPeer* peer = enet->peers; peer != enet->peers + enet->peerCount; ++peer) {
            const auto state = placeStateOf(*peer);
            if (state == Admission::PlaceState::Gone || peer->state == ENET_PEER_STATE_CONNECTING) continue;
            heldPlaces.push_back({{addressOf(peer->address), peer->connectID}, state});
        }
        return heldPlaces;
    }

    Peer* findByAddress(const ENetAddress& address) {
        for (auto& [id, peer] : peers) {
            if (peer.enet->address.host == address.host && peer.enet->address.port == address.port) return &peer;
        }
        return nullptr;
    }

    ENetPeer* peerOf(Admission::PlaceId place) const {
        for (ENetPeer* peer = enet->peers; peer != enet->peers + enet->peerCount; ++peer) {
            if (placeStateOf(*peer) != Admission::PlaceState::Gone && addressOf(peer->address) == place.from &&
                peer->connectID == place.connectId) {
                return peer;
            }
        }
        return nullptr;
    }

    /// Lets a datagram through to be decoded, or throws it away unread.
    static int ENET_CALLBACK screen(ENetHost* enet, ENetEvent* /*event*/) {
        if (!takingIn) return 0;
        Host& host = *takingIn;
        const auto connect = connectIn(enet->receivedData, enet->receivedDataLength);
        if (Peer* peer = host.findByAddress(enet->receivedAddress)) {
            return Admission::letsInFromConnection(peer->allowance, connect.has_value()) ? 0 : 1;
        }
        const Address from = addressOf(enet->receivedAddress);
        return host.admission.letsIn(from, connect, host.held(), Transport::Clock::now()) ? 0 : 1;
    }

    /// Whether a datagram waits in the socket, of whatever length: ENet's own read cannot tell an empty or an
    /// over-long one from an empty socket.
    bool hasWaiting(Clock::duration wait = {}) const {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(wait);
        const timespec timeout{seconds.count(), std::chrono::nanoseconds(wait - seconds).count()};
        pollfd socket{enet->socket, POLLIN, 0};
        return ::ppoll(&socket, 1, &timeout, nullptr) > 0 && (socket.revents & POLLIN) != 0;
    }

    /// Reads the socket until it is empty or the time is up, and keeps the events for the round.
    void readUntil(Clock::time_point until) {
        takingIn = this;
        // ENet reads the socket only once it has handed out every event that waits, so they are all taken here.
        for (ENetEvent event{}; Clock::now() < until;) {
            if (enet_host_service(enet, &event, 0) > 0) {
                if (auto translated = translate(event)) round.push_back(std::move(*translated));
            } else if (!hasWaiting()) {
                break;
            }
        }
        takingIn = nullptr;
    }

    /// Refills the allowances and takes in what has arrived.
    void takeIn() {
        for (auto& [id, peer] : peers) Admission::refill(peer.allowance);
        admission.startRound();
        readUntil(Clock::now() + kTakingInTime);
        countFloods();
        reviewPlaces();
    }

    /// Takes back every place that is not a connection in time, at once and without a word to its peer.
    void reviewPlaces() {
        for (const Admission::PlaceId place : admission.reviewPlaces(Clock::now(), held())) {
            if (ENetPeer* peer = peerOf(place)) enet_peer_reset(peer);
        }
    }

    /// Closes every connection that has flooded for too many rounds.
    void countFloods() {
        for (auto next = peers.begin(); next != peers.end();) {
            const auto current = next++;
            if (!admission.closesAfterRound(current->second.allowance)) continue;
            enet_peer_disconnect_now(current->second.enet, 0);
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
            if (peer && peer->allowance.takePacket()) {
                packet.assign(event.packet->data, event.packet->data + event.packet->dataLength);
            } else {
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

std::unique_ptr<Transport> Transport::connect(const std::string& address, int port, std::uint32_t connectCode,
                                              const std::string& from) {
    const auto remote = resolve(address, port);
    const auto local = resolve(from, 0);
    if (!remote || !local || address.empty()) return nullptr;
    auto host = std::make_unique<Host>(nullptr, 1);
    if (host->enet && !from.empty() && enet_socket_bind(host->enet->socket, &*local) != 0) return nullptr;
    ENetPeer* peer = host->enet ? enet_host_connect(host->enet, &*remote, kChannels, connectCode) : nullptr;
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

void Transport::expectConnectCodes(std::vector<std::uint32_t> codes) {
    host_->admission.expectCodes(std::move(codes));
}

void Transport::waitForTraffic(Clock::time_point until) {
    // Nothing to read by then, or a socket that can only report an error, leaves the rest of the wait to the caller.
    for (Clock::time_point now = Clock::now(); now < until && host_->hasWaiting(until - now); now = Clock::now()) {
        host_->readUntil(until);
    }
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

FaultLog& Transport::floodLog() {
    return host_->admission.floods();
}

int Transport::port() const {
    ENetAddress local{};
    if (enet_socket_get_address(host_->enet->socket, &local) != 0) return host_->enet->address.port;
    return local.port;
}

std::size_t Transport::bytesReceived() const {
    return host_->enet->totalReceivedData;
}

}  // namespace platform::net
