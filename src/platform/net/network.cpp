#include "platform/net/network.h"

#include "platform/net/client.h"
#include "platform/net/server.h"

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

void Network::run(Phase phase) {
    pump(server, phase);
    pump(client, phase);
}

}  // namespace platform::net
