#pragma once

// The way into match networking. A peer is either a dedicated server or one of its clients, never both.
//
// A server told which connect codes to expect gives a place only to a connect that carries one of them, and answers no
// other (admission.h has the whole policy at the door). A client that connects greets the server with a digest of its
// calls and templates, and a ticket that the server keeps for the game to judge; one whose digest differs, or that has
// not greeted in a short while, is dropped. The server then makes the connection's player object, which at first only
// that client can see and command. Once the manager admits the connection it is ready: it is sent every spawned object
// and everything that follows, and the others see its player. All messages are reliable and arrive in the order they
// were sent; a client that is loading a scene keeps them until it has, up to a bound past which it drops the
// connection. Each connection is read every frame up to its allowance, and one that goes on sending more is dropped.
// docs/match-protocol.md has the bytes.

#include <string>
#include <vector>

#include "platform/net/call.h"
#include "platform/net/identity.h"

namespace platform::net {

class Manager : public Component {
public:
    /// Where a client connects to, or where the server listens (empty: on every interface).
    const std::string& address() const { return address_; }
    void setAddress(std::string address) { address_ = std::move(address); }
    int port() const { return port_; }
    void setPort(int port) { port_ = port; }

    // Server

    /// False when the port cannot be had. With port 0 any free one is taken, and `port` then tells which.
    bool startServer();
    void stopServer();
    void admit(ConnectionId connection);
    /// Only connects that carry one of these codes may take a place: the codes of the seats that were handed out.
    /// With none, anybody may connect.
    void setConnectCodes(std::vector<std::uint32_t> codes);
    /// What the connection showed in its greeting; empty for nothing, or before it has greeted.
    std::string ticketOf(ConnectionId connection) const;
    /// Ends the connection; `onServerDisconnect` follows as for one that closed by itself.
    void drop(ConnectionId connection);
    /// Loads the scene here and on every ready client.
    void changeScene(const std::string& name);
    /// Makes, but does not yet spawn, the first spawnable template whose name begins so. Absent when there is none.
    NodeRef instantiateSpawnable(std::string_view namePrefix, std::optional<Vec3> position = std::nullopt);
    /// Gives every ready client a copy of a node from `instantiateSpawnable`. Destroying the node removes the copies.
    void spawn(const NodeRef& node);
    /// Sends every change of state that waits for its interval ahead of whatever is sent next.
    void postAllChanges();

    // Client

    /// Ends any earlier connection first. `onClientConnect` or `onClientDisconnect` follows.
    void startClient();
    /// Leaves without a call of `onClientDisconnect`. The copies of the server's objects stay as they are.
    void stopClient();
    /// What the next connection shows in its greeting, for the server to judge: empty for nothing.
    void setTicket(std::string ticket) { ticket_ = std::move(ticket); }
    const std::string& ticket() const { return ticket_; }
    /// What the next connection carries for the server to judge before it gives it a place.
    void setConnectCode(std::uint32_t code) { connectCode_ = code; }
    std::uint32_t connectCode() const { return connectCode_; }

    const std::vector<std::string>& spawnableTemplates() const { return spawnable_; }
    /// What both peers must agree on.
    std::uint32_t protocolDigest() const;

    void configure(Fields& fields) override;
    void onDestroy() override;

protected:
    /// The call tables of every class that has one.
    virtual std::vector<const CallTable*> callTables() const { return {}; }

    /// A client has greeted and has its player object.
    virtual void onServerConnect(ConnectionId connection) { admit(connection); }
    /// Its player object is destroyed at the end of this frame.
    virtual void onServerDisconnect(ConnectionId /*connection*/) {}
    virtual void onServerSceneChanged() {}
    virtual void onClientConnect() {}
    /// The connection was lost, or could not be made.
    virtual void onClientDisconnect() {}

    /// What a client is in no state to take from the server is dropped as a bad message.
    virtual bool acceptsScene(const std::string& /*name*/) const { return true; }
    virtual bool acceptsSpawn(const std::string& /*spawnableTemplate*/) const { return true; }
    virtual bool acceptsRemoval(const Node& /*object*/) const { return true; }

private:
    friend class Client;
    friend class Server;

    /// Number 0 is the player's template, and the spawnable ones follow.
    NodeRef instantiate(std::size_t templateNumber, std::optional<Vec3> position);

    std::string address_;
    std::string ticket_;
    std::uint32_t connectCode_ = 0;
    std::vector<std::uint32_t> connectCodes_;
    int port_ = 0;
    /// Far more than the places that the connect codes of a match's seats may hold, so that connections which are
    /// still closing never leave a seat without one.
    int maxConnections_ = 32;
    std::string playerTemplate_;
    std::vector<std::string> spawnable_;
};

}  // namespace platform::net
