/*
 * Ties a node to its id on the network. Ids are looked up in the server or client that this peer
 * runs, and a destroyed server object reports itself to the server.
 */
#include "platform/net/identity.h"

#include "platform/net/behaviour.h"
#include "platform/net/client.h"
#include "platform/net/network.h"
#include "platform/net/server.h"

namespace platform::net {

std::vector<Behaviour*> Identity::behaviours() const {
    std::vector<Behaviour*> found;
    // Component order gives each behaviour the number by which a state message names it.
    for (const auto& component : node().components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) found.push_back(behaviour);
    }
    return found;
}

std::uint32_t Identity::idOf(const NodeRef& node) {
    const Identity* identity = node ? node->tryGet<Identity>() : nullptr;
    return identity ? identity->id_ : 0;
}

NodeRef Identity::find(std::uint32_t id) {
    const Network& peer = network();
    const Handle<Identity> found = peer.server ? peer.server->find(id) : peer.client ? peer.client->find(id) : nullptr;
    return found ? NodeRef(found->node()) : nullptr;
}

void Identity::onDestroy() {
    // `stopServer` clears the pointer before it closes the server, so objects destroyed after that
    // skip this.
    if (role_ == Role::Server && network().server) network().server->remove(*this);
}

}  // namespace platform::net
