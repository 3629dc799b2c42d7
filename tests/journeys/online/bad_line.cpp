/*
 * Gives a client a bad connection to its room by passing its UDP packets through a local relay
 * that loses some and delays the rest. HTTP requests go straight on, except that the answer to a
 * search is held back until its port has been replaced by the relay's. From then on the client
 * talks to the relay without knowing it, and a thread of its own carries the packets both ways.
 */
#include "bad_line.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <deque>
#include <random>

#include "platform/core/json.h"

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
    // The delay is the same for each packet, so the queue is in order of due time and looking at
    // its front is enough.
    std::deque<Packet> underWay;
    // The fixed seed repeats the same sequence of losses from run to run.
    std::mt19937 random(1);
    std::bernoulli_distribution isLost(BadLine::kLoss);
    const sockaddr_in room = loopback(roomPort);
    sockaddr_in client{};

    while (!stop.stop_requested()) {
        // Waits 1 ms at most, so that packets fall due and a stop is noticed even when nothing
        // arrives.
        if (pollfd waiting{socket, POLLIN}; poll(&waiting, 1, 1) > 0) {
            char buffer[4096];
            sockaddr_in from{};
            socklen_t fromSize = sizeof from;
            const ssize_t size = recvfrom(socket, buffer, sizeof buffer, 0, generic(from), &fromSize);
            const bool isFromRoom = from.sin_port == room.sin_port;
            if (!isFromRoom) client = from;
            if (size > 0 && !isLost(random)) {
                underWay.push_back({Steady::now() + BadLine::kDelay, isFromRoom ? client : room, {buffer, buffer + size}});
            }
        }
        for (; !underWay.empty() && underWay.front().due <= Steady::now(); underWay.pop_front()) {
            Packet& packet = underWay.front();
            sendto(socket, packet.bytes.data(), packet.bytes.size(), 0, generic(packet.to), sizeof packet.to);
        }
    }
    close(socket);
}

}  // namespace

std::shared_ptr<const platform::http::Transfer> BadLine::send(const platform::http::Request& request) {
    if (request.url.find("/search") == std::string::npos) return http_.send(request);
    search_ = http_.send(request);
    // The caller watches this empty transfer, which is not done until run() has filled it.
    return detour_ = std::make_shared<platform::http::Transfer>();
}

void BadLine::run(platform::Phase phase) {
    http_.run(phase);
    if (!search_ || !search_->isDone) return;
    *detour_ = *std::exchange(search_, nullptr);
    platform::Json answer = platform::Json::parse(detour_->text);
    detour_->text = answer.set("port", openRelay(answer["port"].asInt())).dump();
}

int BadLine::openRelay(int roomPort) {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system pick a free one, and getsockname() then tells which.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    if (bind(descriptor, generic(address), size) != 0 || getsockname(descriptor, generic(address), &size) != 0) return 0;
    relay_ = std::jthread(relay, descriptor, roomPort);
    return ntohs(address.sin_port);
}

}  // namespace duskwend
