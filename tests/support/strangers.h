#pragma once

// Strangers to a host on this machine: a socket that sends it whatever a test likes, and one of a crowd that tries to
// connect again and again without a seat's connect code. Header-only, so that every test program, the benchmarks and
// the fuzz targets can have them whatever they link.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <span>
#include <string>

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

private:
    int socket_;
};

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
