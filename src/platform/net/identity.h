#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/net/transport.h"
#include "platform/scene/node.h"

namespace platform::net {

class Behaviour;

/// Makes its node a networked object: once the server has spawned it, every client holds a copy under the same id.
/// Until then, or while this component is disabled, the node is purely local: neither server's nor client's.
class Identity : public Component {
public:
    /// 0 until spawned.
    std::uint32_t id() const { return id_; }
    bool isServer() const { return isEnabled() && role_ == Role::Server; }
    bool isClient() const { return isEnabled() && role_ == Role::Client; }
    /// This is the player object of this client's own connection.
    bool isLocalPlayer() const { return isLocalPlayer_; }
    /// On the server, the connection whose player object this is.
    ConnectionId owner() const { return owner_; }

    /// The networked behaviours on the node, in order.
    std::vector<Behaviour*> behaviours() const;

    /// 0 for a node that is absent or not spawned.
    static std::uint32_t idOf(const NodeRef& node);
    /// This peer's object with that id, or none.
    static NodeRef find(std::uint32_t id);

    void onDestroy() override;

private:
    friend class Client;
    friend class Manager;
    friend class Server;

    enum class Role { Local, Server, Client };

    std::uint32_t id_ = 0;
    Role role_ = Role::Local;
    bool isLocalPlayer_ = false;
    ConnectionId owner_ = ConnectionId::None;
    std::optional<std::size_t> templateNumber_;
};

}  // namespace platform::net
