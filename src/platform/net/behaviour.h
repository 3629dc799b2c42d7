#pragma once

// The base of components that exist on the server and on its clients. The node also needs an Identity.
//
// State flows from the server: a change raises a dirty bit, the layer asks `writeState` at most once every
// `sendInterval`, and each copy gets `readState`. Events are remote calls, listed in a table and sent by their method:
//
//     const net::CallTable& Door::callTable() {
//         static const net::CallTable table{"Door", {net::clientCall<&Door::Rpc_Creak>(0x1234ABCD, "Rpc_Creak")}};
//         return table;
//     }
//     const net::CallTable* Door::calls() const { return &callTable(); }
//     void Door::open() { send<&Door::Rpc_Creak>(0.5f); }   // runs Rpc_Creak(float) on every client
//
// The layer refuses, with a log line, a call that is sent or arrives on the wrong kind of peer.
//
// A client's copy is made at the server's position and gets, at once and in this order, `readState` (initial),
// `onStartClient` and `start`. So copies start in the order of spawning, and before any later message about them.

#include "platform/net/call.h"
#include "platform/net/identity.h"

namespace platform::net {

/// Whether this peer is listening as a server.
bool isServerActive();
/// Whether this peer is connected, or connecting, to a server.
bool isClientActive();

class Behaviour : public Component {
public:
    static constexpr float kDefaultSendInterval = 0.1f;

    /// Absent when the node has none.
    Handle<Identity> identity() const;
    /// This is the server's own, spawned object.
    bool isServer() const;
    /// This is a client's copy of a spawned object. It stays one after the connection has ended.
    bool isClient() const;
    bool isLocalPlayer() const;

    /// Writes all of the state (`isInitial`) or what `dirtyBits` marks, and says whether that is worth sending.
    virtual bool writeState(Writer& /*writer*/, bool /*isInitial*/) { return false; }
    virtual void readState(Reader& /*reader*/, bool /*isInitial*/) {}
    /// The least time between two updates, in seconds.
    virtual float sendInterval() const { return kDefaultSendInterval; }
    virtual void onStartClient() {}
    virtual const CallTable* calls() const { return nullptr; }

    /// What has changed since the state was last sent.
    std::uint32_t dirtyBits() const { return dirtyBits_; }
    void markDirty(std::uint32_t bits) { dirtyBits_ |= bits; }

protected:
    /// Stores a synchronised variable, and raises its bit if that changed it.
    template <class T>
    void setSynced(T& variable, const std::type_identity_t<T>& value, std::uint32_t bit) {
        if (variable == value) return;
        variable = value;
        markDirty(bit);
    }

    /// Sends the command or client call that `calls` lists for this method.
    template <auto Method, class... Args>
    void send(const Args&... args) {
        sendCall(&Remote<Method>::receive, Remote<Method>::encode(args...));
    }

private:
    friend class Server;

    void sendCall(Call::Receive receive, const Writer& arguments);

    mutable Handle<Identity> identity_;
    std::uint32_t dirtyBits_ = 0;
    float nextSendTime_ = 0;
};

}  // namespace platform::net
