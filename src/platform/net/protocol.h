#pragma once

#include <functional>
#include <limits>

#include "platform/core/log.h"

#include "platform/net/call.h"
#include "platform/net/fault_log.h"
#include "platform/net/transport.h"

/// The framing that server and client share. A packet is a run of messages, each a 16-bit length, a 16-bit type and
/// a body of that length.
namespace platform::net {

class Identity;

enum class MessageType : std::uint16_t {
    Remove = 1,      ///< object id
    ClientCall = 2,  ///< call id, object id, arguments
    Spawn = 3,       ///< object id, template number, whether it is the receiver's player, position, initial states
    State = 4,       ///< object id, behaviour number, what has changed
    Command = 5,     ///< call id, object id, arguments
    Greeting = 6,    ///< protocol digest, string ticket
    Scene = 7,       ///< scene name
};

struct Message {
    MessageType type;
    Bytes body;
};

/// The message with its header.
Bytes frame(MessageType type, const Writer& body);
Bytes frameCall(const Call& call, std::uint32_t objectId, const Writer& arguments);
/// The whole messages of a packet, at most `most` of them, after which it is not read further. A broken rest is
/// dropped with a log line.
std::vector<Message> splitPacket(std::span<const std::uint8_t> packet, FaultLog& faults,
                                 std::size_t most = std::numeric_limits<std::size_t>::max());

/// Hands a message's body to `read`. A message that it finds bad is dropped with a log line.
void readMessage(const Message& message, const std::function<void(Reader&)>& read, FaultLog& faults);
/// Runs the call of that id on whichever of the object's behaviours has it.
void receiveCall(Call::Kind kind, std::uint32_t callId, Identity& object, Reader& arguments);

/// Gathers a frame's messages for one connection into as few packets as will do.
class Outbox {
public:
    void add(const Bytes& message);
    void sendTo(Transport& transport, ConnectionId connection);

private:
    std::vector<Bytes> packets_;
};

}  // namespace platform::net
