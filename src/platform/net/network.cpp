/*
 * Runs the world's peers in each phase of a frame, server before client, and fills the time
 * between frames.
 */
#include "platform/net/network.h"

#include "platform/net/client.h"
#include "platform/net/server.h"

#include <thread>

namespace platform::net {
namespace {

template <class Peer>
void pump(std::shared_ptr<Peer> peer, Phase phase) {
    if (!peer) return;
    if (phase == Phase::Receive) peer->receive();
    if (phase == Phase::Send) peer->send();
}

}  // namespace

Network& network() {
    return world().service<Network>();
}

void Network::waitUntil(std::chrono::steady_clock::time_point until) {
    if (const std::shared_ptr<Server> running = server) running->waitForTraffic(until);
    // The wait for traffic may return early; this sleeps off what is left and returns at once if
    // nothing is.
    std::this_thread::sleep_until(until);
}

void Network::run(Phase phase) {
    pump(server, phase);
    pump(client, phase);
}

}  // namespace platform::net
