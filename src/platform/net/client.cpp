/*
 * Turns what the server sends into local copies of its objects. `receive` first drains the
 * transport into the inbox, then handles the messages in order, pausing while a scene loads.
 * `post` fills the outbox, which `send` passes on once connected. `objects_` maps the server's ids
 * to the copies, and a message that does not fit them is refused with BadMessage.
 */
#include "platform/net/client.h"

#include "platform/core/log.h"
#include "platform/net/behaviour.h"

namespace platform::net {

// `isLost_` tests the member, which is declared earlier and so already holds the transport; the
// parameter has been moved from.
Client::Client(Manager& manager, std::unique_ptr<Transport> transport)
    : manager_(manager), transport_(std::move(transport)), isLost_(!transport_) {}

void Client::receive() {
    while (!isClosed_ && !isLost_) {
        const auto event = transport_->poll();
        if (!event) break;
        take(*event);
    }
    // The conditions are tested again for each message, because handling one may start a scene
    // load or close this client.
    while (!isClosed_ && !isLoading() && !inbox_.empty()) {
        const Message message = std::move(inbox_.front());
        inbox_.pop_front();
        heldBytes_ -= message.body.size() + kBytesToKeepAMessage;
        readMessage(
            message, [&](Reader& body) { handle(message.type, body); }, faults_);
    }
    // A scene message just handled may have left more behind it than may wait.
    dropIfHoldingTooMuch();
    // What the server said before it went still counts.
    if (isLost_ && !isClosed_ && !isLoading()) {
        // Stopped first, so that a new connection begun in `onClientDisconnect` is not closed
        // again.
        manager_.stopClient();
        manager_.onClientDisconnect();
    }
}

void Client::take(const Transport::Event& event) {
    switch (event.kind) {
        case Transport::Event::Kind::Connected: {
            connection_ = event.connection;
            Writer greeting;
            greeting.write(manager_.protocolDigest());
            greeting.writeString(manager_.ticket());
            // Posted before the callback, so that whatever the callback posts follows the
            // greeting.
            post(frame(MessageType::Greeting, greeting));
            manager_.onClientConnect();
            break;
        }
        case Transport::Event::Kind::Received:
            for (Message& message : splitPacket(event.packet, faults_)) {
                heldBytes_ += message.body.size() + kBytesToKeepAMessage;
                inbox_.push_back(std::move(message));
            }
            dropIfHoldingTooMuch();
            break;
        case Transport::Event::Kind::Closed: isLost_ = true;
    }
}

void Client::dropIfHoldingTooMuch() {
    // The bound holds only during a load. An empty message counts 64 bytes, so 4096 of them just
    // fit and one more drops the connection.
    if (!isLoading() || heldBytes_ <= kMaxHeldBytes) return;
    log::warning("The room sends more than can wait for a scene to load; the connection is dropped");
    inbox_.clear();
    heldBytes_ = 0;
    transport_.reset();
    isLost_ = true;
}

void Client::handle(MessageType type, Reader& body) {
    switch (type) {
        case MessageType::Spawn: return spawn(body);
        case MessageType::State: return applyState(body);
        case MessageType::ClientCall: {
            // Read in a statement of its own, since the order in which arguments are evaluated is
            // not fixed.
            const std::uint32_t callId = body.readPacked();
            return receiveCall(Call::Kind::ClientCall, callId, readKnownObject(body), body);
        }
        case MessageType::Remove: return remove(body.readPacked());
        case MessageType::Scene: return loadScene(body.readString());
        default: throw BadMessage("a server may not send it");
    }
}

void Client::remove(std::uint32_t id) {
    // A copy may have removed itself already, as a spent projectile does.
    if (const Handle<Identity> object = find(id)) {
        if (!manager_.acceptsRemoval(object->node())) throw BadMessage("its object has to stay");
        object->node().destroy();
    }
    // Until this entry goes, `spawn` refuses the id, even if the copy has destroyed itself.
    objects_.erase(id);
}

void Client::loadScene(const std::string& name) {
    if (!manager_.acceptsScene(name)) throw BadMessage("its scene is not due");
    sceneLoad_ = world().loadScene(name);
}

void Client::spawn(Reader& body) {
    const std::uint32_t id = body.readPacked();
    const std::size_t templateNumber = body.readPacked();
    const bool isLocalPlayer = body.readBool();
    const Vec3 position = body.readVector();
    if (id == 0 || objects_.contains(id)) throw BadMessage("it is no new object");
    const std::vector<std::string>& spawnable = manager_.spawnableTemplates();
    // Number 1 is the first spawnable template. The player's 0 skips this question, and a number
    // past the list is left for `instantiate` to refuse.
    if (templateNumber > 0 && templateNumber <= spawnable.size() &&
        !manager_.acceptsSpawn(spawnable[templateNumber - 1])) {
        throw BadMessage("its object is not due");
    }

    const Handle<Identity> object = manager_.instantiate(templateNumber, position)->get<Identity>();
    object->id_ = id;
    object->role_ = Identity::Role::Client;
    object->isLocalPlayer_ = isLocalPlayer;
    try {
        for (Behaviour* behaviour : object->behaviours()) behaviour->readState(body, true);
        body.expectEnd();
    } catch (const BadMessage&) {
        object->node().setActive(false);  // So that it does not start in the rest of this frame.
        object->node().destroy();
        throw;
    }
    // Entered only after the state was read whole, so a refused copy leaves no id behind, yet
    // before `onStartClient`, which can then find the object.
    objects_[id] = object;
    for (Behaviour* behaviour : object->behaviours()) guarded(*behaviour, [&] { behaviour->onStartClient(); });
    world().scene().runStarts();
}

void Client::applyState(Reader& body) {
    const std::vector<Behaviour*> behaviours = readKnownObject(body).behaviours();
    const std::size_t number = body.readPacked();
    // The number counts from 0 in the order of `behaviours`: with two of them, 2 is refused.
    if (number >= behaviours.size()) throw BadMessage("it names no behaviour");
    behaviours[number]->readState(body, false);
}

Identity& Client::readKnownObject(Reader& body) const {
    const Handle<Identity> object = find(body.readPacked());
    if (!object) throw BadMessage("its object is not here");
    return *object;
}

void Client::send() {
    if (!isConnected()) return;
    outbox_.sendTo(*transport_, connection_);
    transport_->flush();
}

void Client::close() {
    // What is still posted has to leave before the transport goes.
    send();
    isClosed_ = true;
    transport_.reset();
}

Handle<Identity> Client::find(std::uint32_t id) const {
    const auto found = objects_.find(id);
    return found == objects_.end() ? nullptr : found->second;
}

}  // namespace platform::net
