#pragma once

#include <map>
#include <optional>

#include "platform/net/manager.h"
#include "platform/net/protocol.h"
#include "platform/scene/world.h"

namespace platform::net {

/// The server's side of the protocol; Manager describes it.
class Server {
public:
    /// No honest client has more to say in one message.
    static constexpr std::size_t kMaxMessageBytes = 2048;
    /// A connection that is not admitted in this time gives up its place.
    static constexpr float kSecondsToBeAdmitted = 10;
    /// An honest client greets in its first packet, so one that has not greeted in this time is dropped: a crowd of
    /// silent connections must not hold the room's places for the whole time to be admitted.
    static constexpr float kSecondsToGreet = 2;
    /// A client may send so many messages at once, and then so many a frame; its packets are counted by the transport.
    /// The rest are thrown away unread, so that a flood can neither starve the other clients nor fill the log.
    static constexpr int kBurstAllowance = 2000;
    static constexpr int kAllowanceAFrame = 8;
    /// Frames with messages thrown away, in all, before the client is dropped.
    static constexpr int kFloodingFrames = 30;

    Server(Manager& manager, std::unique_ptr<Transport> transport);

    void receive();
    /// Takes in what arrives until then, for the next frame.
    void waitForTraffic(Transport::Clock::time_point until);
    void expectConnectCodes(std::vector<std::uint32_t> codes);
    void send();
    /// Queues every change that waits, whatever its interval, so that what is said next finds every copy up to date.
    void postAllChanges();
    void close();

    void admit(ConnectionId id);
    void drop(ConnectionId id);
    void changeScene(const std::string& name);
    void spawn(Identity& object);
    void remove(Identity& object);
    /// Queues a message for everyone who has the object.
    void post(const Identity& object, const Bytes& message);

    Handle<Identity> find(std::uint32_t id) const;
    std::string ticketOf(ConnectionId id) const;

private:
    struct Connection {
        float greetBy = 0;
        float admitBy = 0;
        Handle<Identity> player;  ///< From the greeting on.
        std::string ticket;       ///< As the greeting showed it.
        bool isReady = false;
        bool isOver = false;
        int allowance = kBurstAllowance;
        bool hasFloodedThisFrame = false;
        int floodingFrames = 0;
        FaultLog faults;
        Outbox outbox;
    };
    struct Spawned {
        Handle<Identity> identity;
        std::vector<Handle<Behaviour>> behaviours;
    };

    void take(const Transport::Event& event);
    FaultLog& faultsOf(Connection& connection) { return connection.isReady ? connection.faults : strangersFaults_; }
    void countFloods();
    void handle(ConnectionId id, const Message& message, Reader& body);
    void greet(ConnectionId id, Reader& body);
    void endConnections();
    void postChanges(const Spawned& object, bool isUrgent = false);
    void postSpawn(const Identity& object, ConnectionId id);
    bool sees(ConnectionId id, const Identity& object) const;

    Manager& manager_;
    std::unique_ptr<Transport> transport_;  ///< Null once closed.
    std::map<ConnectionId, Connection> connections_;
    std::map<std::uint32_t, Spawned> objects_;  ///< By id, which is the order of spawning.
    std::uint32_t lastObjectId_ = 0;
    std::optional<SceneLoad> sceneLoad_;
    /// For every connection until it is admitted: a crowd of strangers who connect again whenever they are dropped
    /// would otherwise write a line or two each time.
    FaultLog strangersFaults_{"Clients that are not let in keep sending faults; the rest are dropped unlogged"};
};

}  // namespace platform::net
