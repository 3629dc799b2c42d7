#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/net/manager.h"
#include "platform/net/protocol.h"
#include "platform/scene/world.h"

namespace platform::net {

/// The client's side of the protocol; Manager describes it.
class Client {
public:
    /// What waits while a scene loads may take so much, each message counted with what it costs to keep. No honest
    /// room comes near it; past it the connection is dropped.
    static constexpr std::size_t kMaxHeldBytes = 256 * 1024;
    static constexpr std::size_t kBytesToKeepAMessage = 64;

    /// Without a transport, the connection fails in the next frame.
    Client(Manager& manager, std::unique_ptr<Transport> transport);

    void receive();
    void send();
    void close();

    void post(const Bytes& message) { outbox_.add(message); }
    bool isConnected() const { return connection_ != ConnectionId::None && !isLost_; }
    Handle<Identity> find(std::uint32_t id) const;

private:
    void take(const Transport::Event& event);
    void dropIfHoldingTooMuch();
    bool isLoading() const { return sceneLoad_ && !sceneLoad_->isDone(); }
    void handle(MessageType type, Reader& body);
    void loadScene(const std::string& name);
    void remove(std::uint32_t id);
    void spawn(Reader& body);
    void applyState(Reader& body);
    Identity& readKnownObject(Reader& body) const;

    Manager& manager_;
    std::unique_ptr<Transport> transport_;
    ConnectionId connection_ = ConnectionId::None;
    bool isLost_ = false;
    bool isClosed_ = false;
    std::deque<Message> inbox_;
    std::size_t heldBytes_ = 0;  ///< What the inbox costs to keep.
    Outbox outbox_;
    FaultLog faults_;
    std::map<std::uint32_t, Handle<Identity>> objects_;
    std::optional<SceneLoad> sceneLoad_;
};

}  // namespace platform::net
