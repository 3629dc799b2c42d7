/*
 * Tells which role this peer and this object have, and sends remote calls out. A call that `send`
 * has encoded comes to `sendCall`, which finds its table entry and posts the framed message to
 * this peer's client or server, whichever the call's kind needs.
 */
#include "platform/net/behaviour.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/net/client.h"
#include "platform/net/network.h"
#include "platform/net/server.h"

namespace platform::net {

bool isServerActive() {
    return network().server != nullptr;
}

bool isClientActive() {
    return network().client != nullptr;
}

Handle<Identity> Behaviour::identity() const {
    // A failed lookup is not kept: while the handle is empty, each call looks again, so an
    // Identity added later is still found.
    if (!identity_) identity_ = node().tryGet<Identity>();
    return identity_;
}

bool Behaviour::isServer() const {
    const Identity* own = identity().get();
    return own && own->isServer();
}

bool Behaviour::isClient() const {
    const Identity* own = identity().get();
    return own && own->isClient();
}

bool Behaviour::isLocalPlayer() const {
    const Identity* own = identity().get();
    return own && own->isLocalPlayer();
}

void Behaviour::sendCall(Call::Receive receive, const Writer& arguments) {
    const std::span<const Call> listed = calls() ? std::span(calls()->calls) : std::span<const Call>();
    // The entry is found by its receive function, so the name and id in the table play no part in
    // the search.
    const auto call = std::ranges::find(listed, receive, &Call::receive);
    if (call == listed.end()) throw Error("a method was sent that the call table does not list");

    const Network& peer = network();
    if (call->kind == Call::Kind::Command) {
        if (!peer.client) {
            // A copy outlives its connection until its scene goes; what it says meanwhile is lost, as it would be on
            // its way.
            if (isClient()) return;
            return log::error("Command function {} called on server.", call->name);
        }
        peer.client->post(frameCall(*call, identity()->id(), arguments));
    } else {
        if (!peer.server) return log::error("RPC Function {} called on client.", call->name);
        // An object that is not spawned, or whose Identity is disabled, sends nothing and logs
        // nothing.
        if (isServer()) peer.server->post(*identity(), frameCall(*call, identity()->id(), arguments));
    }
}

}  // namespace platform::net
