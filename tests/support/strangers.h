#pragma once

// Strangers to a host on this machine: a socket that sends it whatever a test likes, and one of a crowd that tries to
// connect again and again without a seat's connect code. Header-only, so that every test program, the benchmarks and
// the fuzz targets can have them whatever they link.

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "platform/net/transport.h"

namespace duskwend {

/// Plain datagrams from a socket of its own, bound to an address of the loopback network, to ports on this machine.
class LooseSocket {
public:
    explicit LooseSocket(const char* from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(socket_, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
    LooseSocket(const LooseSocket&) = delete;
    LooseSocket& operator=(const LooseSocket&) = delete;
    ~LooseSocket() { ::close(socket_); }

    void send(int port, std::span<const std::uint8_t> datagram) const {
        sockaddr_in to{
            .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sendto(socket_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
    /// The local port, which answers come back to.
    int port() const {
        sockaddr_in local{};
        socklen_t localBytes = sizeof local;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&local), &localBytes);
        return ntohs(local.sin_port);
    }
    /// For waiting on several sockets at once.
    int descriptor() const { return socket_; }
    /// A datagram that has come, and the port it came from, without waiting for one.
    std::optional<std::pair<int, platform::net::Bytes>> receive() const {
        platform::net::Bytes datagram(65536);
        sockaddr_in from{};
        socklen_t fromBytes = sizeof from;
        const ssize_t length = recvfrom(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT,
                                        reinterpret_cast<sockaddr*>(&from), &fromBytes);
        if (length < 0) return std::nullopt;
        datagram.resize(static_cast<std::size_t>(length));
        return std::pair(static_cast<int>(ntohs(from.sin_port)), std::move(datagram));
    }

private:
    int socket_;
};

/// A datagram that begins a connection, as an ENet peer sends it: a connect with this code and connect id, to no peer
/// yet. With no channels ENet refuses it; a disconnect after it in the same datagram ends the place at once. The host
/// answers to the peer id that it names, which tells apart the answers to several connects from one socket.
inline platform::net::Bytes connectDatagram(std::uint32_t code, std::uint32_t connectId, std::uint32_t channels = 1,
                                            bool thenDisconnect = false, std::uint16_t peerId = 0) {
    // ENet reads no command after one that asks for an acknowledgement unless the datagram says when it was sent.
    const ENetProtocolHeader toNoPeer{htons(int{ENET_PROTOCOL_MAXIMUM_PEER_ID} | ENET_PROTOCOL_HEADER_FLAG_SENT_TIME),
                                      0};
    ENetProtocolConnect connect{};
    connect.header.command = int{ENET_PROTOCOL_COMMAND_CONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    connect.header.channelID = 0xFF;
    connect.header.reliableSequenceNumber = htons(1);
    connect.outgoingPeerID = htons(peerId);
    connect.incomingSessionID = connect.outgoingSessionID = 0xFF;
    connect.mtu = htonl(ENET_PROTOCOL_MINIMUM_MTU);
    connect.windowSize = htonl(ENET_PROTOCOL_MAXIMUM_WINDOW_SIZE);
    connect.channelCount = htonl(channels);
    connect.connectID = htonl(connectId);
    connect.data = htonl(code);
    ENetProtocolDisconnect disconnect{};
    disconnect.header.command = int{ENET_PROTOCOL_COMMAND_DISCONNECT} | ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;
    disconnect.header.channelID = 0xFF;
    disconnect.header.reliableSequenceNumber = htons(2);
    platform::net::Bytes datagram(sizeof toNoPeer + sizeof connect + (thenDisconnect ? sizeof disconnect : 0));
    std::memcpy(datagram.data(), &toNoPeer, sizeof toNoPeer);
    std::memcpy(datagram.data() + sizeof toNoPeer, &connect, sizeof connect);
    if (thenDisconnect) std::memcpy(datagram.data() + sizeof toNoPeer + sizeof connect, &disconnect, sizeof disconnect);
    return datagram;
}

/// Connects to a port again and again without a seat's connect code, from an address of its own: anew whenever its
/// connection closes, and whenever a try has gone unanswered for so many pumps, as a crowd that wants the places
/// does. Once it has a connection, it sends what it is told.
class Gatecrasher {
public:
    Gatecrasher(int port, std::string from = {}, int pumpsATry = 20)
        : port_(port), from_(std::move(from)), pumpsATry_(pumpsATry) {}

    void pump() {
        using Kind = platform::net::Transport::Event::Kind;
        if (!transport_ || (connection_ == platform::net::ConnectionId::None && ++pumps_ % pumpsATry_ == 0)) {
            transport_ = platform::net::Transport::connect("127.0.0.1", port_, 0, from_);
            connection_ = {};
            ++tries;
        }
        while (const auto event = transport_->poll()) {
            if (event->kind == Kind::Connected) {
                connection_ = event->connection;
                ++timesLetIn;
            }
            if (event->kind == Kind::Closed) return transport_.reset();
        }
    }
    void send(const platform::net::Bytes& packet) {
        if (connection_ == platform::net::ConnectionId::None) return;
        transport_->send(connection_, packet);
        transport_->flush();
    }
    const std::string& from() const { return from_; }

    int tries = 0;
    int timesLetIn = 0;

private:
    int port_;
    std::string from_;
    int pumpsATry_;
    int pumps_ = 0;
    std::unique_ptr<platform::net::Transport> transport_;
    platform::net::ConnectionId connection_{};
};

}  // namespace duskwend
