/*
 * Keeps a server's connections and spawned objects, and turns what happens to them into messages.
 * In a frame, receive takes in the transport's events, handles greetings and commands, and then
 * ends the connections that are over; send later queues state changes and hands each outbox to the
 * transport. A connection goes from connected to greeted, when it gets its player, to ready, when
 * admit shows it the other objects. Messages about an object are addressed through sees, so
 * changes to owner_, isReady or connections_ must come in the right order around them.
 */
#include "platform/net/server.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/net/behaviour.h"

namespace platform::net {

Server::Server(Manager& manager, std::unique_ptr<Transport> transport)
    : manager_(manager), transport_(std::move(transport)) {}

void Server::receive() {
    if (sceneLoad_ && sceneLoad_->isDone()) {
        // Cleared before the callback, so that a scene change begun inside it is not wiped
        // afterwards.
        sceneLoad_.reset();
        manager_.onServerSceneChanged();
    }
    for (auto& [id, connection] : connections_) {
        // Unused allowance adds up to the cap: 0 becomes 8, but 1996 becomes 2000 and not 2004.
        connection.allowance = std::min(connection.allowance + kAllowanceAFrame, kBurstAllowance);
    }
    // The transport holds each connection to its share, so a whole round of it is taken every frame.
    while (transport_) {
        const auto event = transport_->poll();
        if (!event) break;
        take(*event);
    }
    countFloods();
    endConnections();
}

void Server::waitForTraffic(Transport::Clock::time_point until) {
    if (transport_) transport_->waitForTraffic(until);
}

void Server::expectConnectCodes(std::vector<std::uint32_t> codes) {
    if (transport_) transport_->expectConnectCodes(std::move(codes));
}

void Server::countFloods() {
    // Nothing is read once the room's socket is closed.
    if (!transport_) return;
    // The transport's own log, so that the room writes no more lines of floods than one log does.
    FaultLog& floods = transport_->floodLog();
    for (auto& [id, connection] : connections_) {
        // The exchange resets the mark for the next frame, so a frame counts once however many
        // packets overran in it.
        if (!std::exchange(connection.hasFloodedThisFrame, false)) continue;
        if (connection.floodingFrames++ == 0) floods.warning("A client sends too much; some of it is not read");
        // The count was raised just above and never goes down, so frames need not follow each
        // other: the first one warns, and the thirtieth drops the client.
        if (connection.floodingFrames < kFloodingFrames || connection.isOver) continue;
        floods.warning("A client goes on sending too much; it is dropped");
        connection.isOver = true;
    }
}

void Server::take(const Transport::Event& event) {
    // The first event of a connection makes its entry, with a full burst allowance; Connected then
    // sets both deadlines.
    Connection& connection = connections_[event.connection];
    switch (event.kind) {
        case Transport::Event::Kind::Connected:
            connection.greetBy = world().clock().unscaledNow() + kSecondsToGreet;
            connection.admitBy = world().clock().unscaledNow() + kSecondsToBeAdmitted;
            break;
        case Transport::Event::Kind::Closed: connection.isOver = true; break;
        case Transport::Event::Kind::Received: {
            // One more than it may send tells whether it has sent too much; the rest of the packet is not read.
            const auto allowed = static_cast<std::size_t>(connection.allowance);
            // With 3 left and a packet of 10 messages, 4 are split off, 3 are handled and the
            // fourth marks the flood. With none left, a single message is enough to mark it.
            const std::vector<Message> messages = splitPacket(event.packet, faultsOf(connection), allowed + 1);
            if (messages.size() > allowed) connection.hasFloodedThisFrame = true;
            for (std::size_t number = 0; number < std::min(messages.size(), allowed); ++number) {
                // An earlier message of the same packet may have dropped the sender or closed the
                // server.
                if (connection.isOver || !transport_) break;
                --connection.allowance;
                readMessage(
                    messages[number], [&](Reader& body) { handle(event.connection, messages[number], body); },
                    faultsOf(connection));
            }
        }
    }
}

void Server::handle(ConnectionId id, const Message& message, Reader& body) {
    if (message.body.size() > kMaxMessageBytes) throw BadMessage("it is too long");
    const Handle<Identity> player = connections_.at(id).player;
    // A greeting counts only while there is no player, so a second one falls through to the
    // refusal below.
    if (!player && message.type == MessageType::Greeting) return greet(id, body);
    if (!player || message.type != MessageType::Command) throw BadMessage("a client may not send it now");

    const std::uint32_t callId = body.readPacked();
    if (body.readPacked() != player->id()) throw BadMessage("it is not on the sender's own player");
    receiveCall(Call::Kind::Command, callId, *player, body);
}

void Server::greet(ConnectionId id, Reader& body) {
    const std::uint32_t digest = body.readPacked();
    std::string ticket = body.readString();
    // The whole greeting is checked before anything is made, so a malformed one leaves no player
    // behind and its sender stays subject to the greeting deadline.
    body.expectEnd();
    if (digest != manager_.protocolDigest()) {
        strangersFaults_.warning("Dropped a client that speaks other messages");
        return drop(id);
    }
    const Handle<Identity> player = manager_.instantiate(0, std::nullopt)->get<Identity>();
    // The owner must be set before spawn: sees lets this connection, not yet ready, have its own
    // player by that alone, and the spawn message tells it that the player is its own.
    player->owner_ = id;
    connections_.at(id).player = player;
    connections_.at(id).ticket = std::move(ticket);
    spawn(*player);
    // Its first command may be in this very packet.
    world().scene().runStarts();
    manager_.onServerConnect(id);
}

void Server::endConnections() {
    const float now = world().clock().unscaledNow();
    for (auto next = connections_.begin(); transport_ && next != connections_.end();) {
        // The iterator moves on before the erase below invalidates the current entry. The loop
        // tests the transport again because onServerDisconnect may close the server.
        const auto current = next++;
        auto& [id, connection] = *current;
        if (!connection.isOver && !connection.player && now >= connection.greetBy) {
            strangersFaults_.warning("Dropped a client that did not greet in time");
        }
        // A client that never greets is out after 2 seconds, one that greets but is not admitted
        // after 10. Once ready, it has no deadline.
        const bool isInTime = now < connection.admitBy && (connection.player || now < connection.greetBy);
        if (!connection.isOver && (connection.isReady || isInTime)) continue;

        if (connection.isReady) {
            // What is queued for a ready client is handed over first, so that it still goes out
            // before the connection closes.
            connection.outbox.sendTo(*transport_, id);
            transport_->close(id);
        } else {
            // Nothing that waits for one that was never let in matters to it, but that it is dropped: an honest client
            // refused at its greeting hears so at once. Its place is free for the next at once.
            transport_->cut(id);
        }
        if (connection.player) {
            // Now, while it is still known whether the others ever saw this player.
            remove(*connection.player);
            connection.player->node().destroy();
            manager_.onServerDisconnect(id);
        }
        // Erased last, so that the manager can still ask for the ticket in onServerDisconnect.
        connections_.erase(current);
    }
}

void Server::send() {
    // Changes join the outboxes behind whatever was queued during the frame, so a call posted
    // earlier arrives before them unless postAllChanges ran first.
    for (const auto& [id, object] : objects_) postChanges(object);
    for (auto& [id, connection] : connections_) connection.outbox.sendTo(*transport_, id);
    transport_->flush();
}

void Server::close() {
    send();
    transport_.reset();
}

void Server::postAllChanges() {
    for (const auto& [id, object] : objects_) postChanges(object, true);
}

void Server::postChanges(const Spawned& object, bool isUrgent) {
    const float now = world().clock().unscaledNow();
    for (std::size_t number = 0; number < object.behaviours.size(); ++number) {
        Behaviour* behaviour = object.behaviours[number].get();
        // A destroyed behaviour leaves an empty handle and is skipped. Urgency overrides the
        // interval alone; an unchanged behaviour is still not sent.
        if (!behaviour || behaviour->dirtyBits_ == 0 || (now < behaviour->nextSendTime_ && !isUrgent)) continue;

        Writer body;
        body.write(object.identity->id());
        // The number is the place in the list taken at spawn, so a behaviour destroyed since does
        // not shift the numbers of those after it.
        body.write(number);
        guarded(*behaviour, [&] {
            if (behaviour->writeState(body, false)) post(*object.identity, frame(MessageType::State, body));
        });
        behaviour->dirtyBits_ = 0;
        behaviour->nextSendTime_ = now + behaviour->sendInterval();
    }
}

void Server::admit(ConnectionId id) {
    const auto found = connections_.find(id);
    if (found == connections_.end() || found->second.isReady || !found->second.player) return;
    const Identity& player = *found->second.player;

    // The others are sent this player directly, as sees hides it from them until its owner is
    // ready. The newcomer is not ready yet either, so the loop passes it over.
    for (const auto& [other, connection] : connections_) {
        if (connection.isReady) postSpawn(player, other);
    }
    found->second.isReady = true;
    for (const auto& [objectId, object] : objects_) {
        // Its own player is left out because spawn already sent it at the greeting.
        if (objectId != player.id() && sees(id, *object.identity)) postSpawn(*object.identity, id);
    }
}

void Server::drop(ConnectionId id) {
    // Only marks the connection; endConnections does the rest, so this can be called from a
    // handler or while the connections are being walked.
    if (const auto found = connections_.find(id); found != connections_.end()) found->second.isOver = true;
}

void Server::changeScene(const std::string& name) {
    Writer body;
    body.writeString(name);
    for (auto& [id, connection] : connections_) {
        if (connection.isReady) connection.outbox.add(frame(MessageType::Scene, body));
    }
    sceneLoad_ = world().loadScene(name);
}

void Server::spawn(Identity& object) {
    if (!object.templateNumber_ || object.id_ != 0) throw Error("\"{}\" cannot be spawned", object.node().name());
    // Ids start at 1, as 0 stands for an object that was never spawned, and are not given again
    // after a removal.
    object.id_ = ++lastObjectId_;
    object.role_ = Identity::Role::Server;

    Spawned& spawned = objects_[object.id_];
    spawned.identity = object;
    for (Behaviour* behaviour : object.behaviours()) {
        // The spawn message carries the full state, so earlier changes need not be sent again.
        behaviour->dirtyBits_ = 0;
        spawned.behaviours.emplace_back(behaviour);
    }
    for (const auto& [id, connection] : connections_) {
        if (sees(id, object)) postSpawn(object, id);
    }
}

void Server::postSpawn(const Identity& object, ConnectionId id) {
    Writer body;
    body.write(object.id_);
    body.write(*object.templateNumber_);
    body.write(object.owner_ == id);
    body.write(object.node().position());
    for (Behaviour* behaviour : object.behaviours()) behaviour->writeState(body, true);
    connections_.at(id).outbox.add(frame(MessageType::Spawn, body));
}

void Server::remove(Identity& object) {
    // A second removal, or one of an object never spawned, ends here without a message.
    if (objects_.erase(object.id_) == 0) return;
    Writer body;
    body.write(object.id_);
    post(object, frame(MessageType::Remove, body));
}

void Server::post(const Identity& object, const Bytes& message) {
    for (auto& [id, connection] : connections_) {
        if (sees(id, object)) connection.outbox.add(message);
    }
}

/// Everyone sees their own player. All else is for the ready, and other players only once those are ready too.
bool Server::sees(ConnectionId id, const Identity& object) const {
    if (object.owner_ == id) return true;
    if (!connections_.at(id).isReady) return false;
    if (object.owner_ == ConnectionId::None) return true;
    const auto owner = connections_.find(object.owner_);
    // While A is ready and B is not, A gets nothing about B's player. Once B's entry is erased the
    // answer is the same, so a removal has to be posted before that.
    return owner != connections_.end() && owner->second.isReady;
}

std::string Server::ticketOf(ConnectionId id) const {
    const auto found = connections_.find(id);
    return found == connections_.end() ? std::string() : found->second.ticket;
}

Handle<Identity> Server::find(std::uint32_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second.identity;
}

}  // namespace platform::net
