/*
 * Passes datagrams between a client and a room on one socket, in a thread of its own, dropping
 * some and holding the others back for a fixed delay. The constructor picks the port before the
 * thread starts, so port() is valid at once. Destroying the object stops and joins the thread,
 * which closes the socket itself.
 */
#include "support/lossy_relay.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <random>

#include "platform/core/error.h"

namespace duskwend {
namespace {

using Steady = std::chrono::steady_clock;

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

sockaddr* generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

/// What does not come from the room is the client's.
void relay(const std::stop_token& stop, int socket, int roomPort) {
    struct Packet {
        Steady::time_point due;
        sockaddr_in to;
        std::string bytes;
    };
    std::deque<Packet> underWay;
    // The fixed seed gives the same sequence of losses in each run, counted by packets received.
    std::mt19937 random(1);
    std::bernoulli_distribution isLost(LossyRelay::kLoss);
    const sockaddr_in room = loopback(roomPort);
    sockaddr_in client{};

    while (!stop.stop_requested()) {
        // Waits a millisecond at most, so due packets and a stop request are noticed on a quiet
        // line too.
        if (pollfd waiting{socket, POLLIN}; poll(&waiting, 1, 1) > 0) {
            char buffer[4096];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = recvfrom(socket, buffer, sizeof buffer, 0, generic(from), &fromSize);
            const bool isFromRoom = from.sin_port == room.sin_port;
            // The room's packets go to whoever else sent last.
            if (!isFromRoom) client = from;
            if (size > 0 && !isLost(random)) {
                underWay.push_back(
                    {Steady::now() + LossyRelay::kDelay, isFromRoom ? client : room, {buffer, buffer + size}});
            }
        }
        // All packets get the same delay, so the queue is ordered by due time and looking at the
        // front is enough.
        for (; !underWay.empty() && underWay.front().due <= Steady::now(); underWay.pop_front()) {
            Packet& packet = underWay.front();
            sendto(socket, packet.bytes.data(), packet.bytes.size(), 0, generic(packet.to), sizeof packet.to);
        }
    }
    close(socket);
}

}  // namespace

LossyRelay::LossyRelay(int roomPort) {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, which getsockname() then reads back.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (bind(descriptor, generic(address), size) != 0 || getsockname(descriptor, generic(address), &size) != 0) {
        throw platform::Error("the relay has no port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread(relay, descriptor, roomPort);
}

}  // namespace duskwend
