/*
 * Starts and stops this peer's server or client, and makes networked nodes from templates. The
 * running peer lives in `network()`; calls such as `admit` and `spawn` reach it through
 * `runningServer`, which throws when there is none. Settings stay in the manager, so they can be
 * made before a start and outlast a stop.
 */
#include "platform/net/manager.h"

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/net/client.h"
#include "platform/net/network.h"
#include "platform/net/server.h"
#include "platform/scene/fields.h"
#include "platform/scene/template.h"

namespace platform::net {
namespace {

Server& runningServer() {
    if (!network().server) throw Error("the server is not running");
    return *network().server;
}

std::uint32_t fnv1a(const Bytes& bytes) {
    std::uint32_t hash = 2166136261u;
    // This is FNV-1a: xor comes before the product, which wraps at 32 bits.
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

}  // namespace

bool Manager::startServer() {
    // The old server goes first, so a failed `listen` leaves none running.
    stopServer();
    auto transport = Transport::listen(address_, port_, static_cast<std::size_t>(maxConnections_));
    if (!transport) return false;
    transport->expectConnectCodes(connectCodes_);
    // With port 0 this keeps the port that was taken, and a later start asks for the same one.
    port_ = transport->port();
    network().server = std::make_shared<Server>(*this, std::move(transport));
    return true;
}

void Manager::stopServer() {
    // The pointer is taken out before closing, so code that runs during `close` finds no server,
    // and a second stop does nothing.
    if (const auto server = std::exchange(network().server, nullptr)) server->close();
}

void Manager::admit(ConnectionId connection) {
    runningServer().admit(connection);
}

void Manager::setConnectCodes(std::vector<std::uint32_t> codes) {
    connectCodes_ = std::move(codes);
    if (network().server) network().server->expectConnectCodes(connectCodes_);
}

std::string Manager::ticketOf(ConnectionId connection) const {
    return runningServer().ticketOf(connection);
}

void Manager::drop(ConnectionId connection) {
    runningServer().drop(connection);
}

void Manager::changeScene(const std::string& name) {
    runningServer().changeScene(name);
}

void Manager::postAllChanges() {
    runningServer().postAllChanges();
}

NodeRef Manager::instantiateSpawnable(std::string_view namePrefix, std::optional<Vec3> position) {
    for (std::size_t i = 0; i < spawnable_.size(); ++i) {
        // The first match in list order wins, and an empty prefix matches any name. Index 0 is
        // template number 1, since 0 is the player's.
        if (spawnable_[i].starts_with(namePrefix)) return instantiate(i + 1, position);
    }
    return NodeRef::missing(fmt::format("no spawnable template begins with \"{}\"", namePrefix));
}

void Manager::spawn(const NodeRef& node) {
    runningServer().spawn(*node->get<Identity>());
}

void Manager::startClient() {
    stopClient();
    network().client = std::make_shared<Client>(*this, Transport::connect(address_, port_, connectCode_));
}

void Manager::stopClient() {
    if (const auto client = std::exchange(network().client, nullptr)) client->close();
}

std::uint32_t Manager::protocolDigest() const {
    Writer all;
    // Order counts, and so do the borders between names, as each string carries its length. Of a
    // call only kind and id enter, so a new parameter list under the same id leaves the digest
    // unchanged.
    all.writeString(playerTemplate_);
    for (const std::string& name : spawnable_) all.writeString(name);
    for (const CallTable* table : callTables()) {
        all.writeString(table->className);
        for (const Call& call : table->calls) {
            all.write(call.kind);
            all.write(call.id);
        }
    }
    return fnv1a(all.bytes());
}

void Manager::configure(Fields& fields) {
    fields.read("address", address_);
    fields.read("maxConnections", maxConnections_);
    fields.read("player", playerTemplate_);
    fields.read("spawnable", spawnable_);
}

void Manager::onDestroy() {
    // The client holds a reference to this manager and must not go on running without it.
    stopServer();
    stopClient();
}

NodeRef Manager::instantiate(std::size_t templateNumber, std::optional<Vec3> position) {
    // The number may come from a message. With three spawnable templates, 3 is the last and 4 is
    // refused.
    if (templateNumber > spawnable_.size()) throw BadMessage("it names no template");
    const auto source =
        world().assets().load<Template>(templateNumber == 0 ? playerTemplate_ : spawnable_[templateNumber - 1]);
    const NodeRef node = position ? world().instantiateAt(*source, *position) : world().instantiate(*source);
    node->get<Identity>()->templateNumber_ = templateNumber;
    return node;
}

}  // namespace platform::net
