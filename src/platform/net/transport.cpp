#include "platform/net/transport.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <map>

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
    };

    ENetHost* enet = nullptr;
    std::map<ConnectionId, Peer> peers;
    std::uint32_t lastId = 0;

    Host(const ENetAddress* address, std::size_t maxConnections) {
        enet_initialize();
        enet = enet_host_create(address, maxConnections, kChannels, 0, 0);
        if (!enet) return;
        enet->maximumPacketSize = kMaxPacketBytes;
        enet->maximumWaitingData = 4 * kMaxPacketBytes;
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
            packet.assign(event.packet->data, event.packet->data + event.packet->dataLength);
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
    ENetEvent event{};
    while (enet_host_service(host_->enet, &event, 0) > 0) {
        if (auto translated = host_->translate(event)) return translated;
    }
    for (auto& [id, peer] : host_->peers) {
        peer.bestRoundTrip = std::min(peer.bestRoundTrip, peer.enet->roundTripTime);
        hastenResends(*peer.enet, peer.bestRoundTrip);
    }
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
