/*
 * Turns calls and bodies into framed messages, gathers those into packets, and undoes both on the
 * receiving side. Incoming bytes pass through splitPacket, then readMessage, and for calls
 * receiveCall; a BadMessage thrown on the way ends in a log line instead of reaching the caller.
 */
#include "platform/net/protocol.h"

#include <limits>

#include "platform/core/log.h"
#include "platform/net/behaviour.h"

namespace platform::net {

Bytes frame(MessageType type, const Writer& body) {
    // The length counts the body without its four header bytes. A body of 65535 bytes still fits;
    // one of 65536 would wrap to a length of 0, and the receiver would take the body for further
    // headers.
    if (body.bytes().size() > std::numeric_limits<std::uint16_t>::max()) throw BadMessage("a message is too long");
    Writer message;
    message.writeUInt16(static_cast<std::uint16_t>(body.bytes().size()));
    message.writeUInt16(static_cast<std::uint16_t>(type));
    message.writeBytes(body.bytes());
    return message.bytes();
}

Bytes frameCall(const Call& call, std::uint32_t objectId, const Writer& arguments) {
    // The ids go in the order in which Server::handle reads them, call before object; the
    // arguments follow without a length, as the frame's own length ends them.
    Writer body;
    body.writePacked(call.id);
    body.writePacked(objectId);
    body.writeBytes(arguments.bytes());
    return frame(call.kind == Call::Kind::Command ? MessageType::Command : MessageType::ClientCall, body);
}

std::vector<Message> splitPacket(std::span<const std::uint8_t> packet, FaultLog& faults, std::size_t most) {
    std::vector<Message> messages;
    try {
        for (Reader reader(packet); !reader.atEnd() && messages.size() < most;) {
            // Any of these reads throws when the packet ends too soon, so a cut message is never
            // pushed, while the whole ones before it are kept and returned.
            const std::size_t length = reader.readUInt16();
            const MessageType type{reader.readUInt16()};
            const auto body = reader.readBytes(length);
            messages.push_back({type, Bytes(body.begin(), body.end())});
        }
    } catch (const BadMessage& fault) {
        faults.warning("Dropped the rest of a packet: {}", fault.what());
    }
    return messages;
}

void readMessage(const Message& message, const std::function<void(Reader&)>& read, FaultLog& faults) {
    const int type = static_cast<int>(message.type);
    try {
        Reader reader(message.body);
        read(reader);
    } catch (const BadMessage& fault) {
        // This must come before the handler for std::exception, which BadMessage derives from and
        // which would otherwise report bad input as an error.
        faults.warning("Dropped a message of type {}: {}", type, fault.what());
    } catch (const std::exception& failure) {
        log::error("Handling a message of type {}: {}", type, failure.what());
    }
}

void receiveCall(Call::Kind kind, std::uint32_t callId, Identity& object, Reader& arguments) {
    for (Behaviour* behaviour : object.behaviours()) {
        const CallTable* table = behaviour->calls();
        if (!table) continue;
        for (const Call& call : table->calls) {
            // The search goes by id alone, so a known call of the wrong kind gets a message of its
            // own rather than passing for an unknown one.
            if (call.id != callId) continue;
            if (call.kind == kind) return call.receive(*behaviour, arguments);
            throw BadMessage(call.kind == Call::Kind::Command ? fmt::format("Command {} called on client.", call.name)
                                                              : fmt::format("RPC {} called on server.", call.name));
        }
    }
    throw BadMessage(fmt::format("\"{}\" has no call {:#010x}", object.node().name(), callId));
}

void Outbox::add(const Bytes& message) {
    // A message is never split over packets. One that does not fit behind the last begins a new
    // packet, and one that exceeds the limit by itself still gets a packet to itself.
    if (packets_.empty() || packets_.back().size() + message.size() > Transport::kMaxPacketBytes) {
        packets_.emplace_back();
    }
    packets_.back().insert(packets_.back().end(), message.begin(), message.end());
}

void Outbox::sendTo(Transport& transport, ConnectionId connection) {
    for (const Bytes& packet : packets_) transport.send(connection, packet);
    packets_.clear();
}

}  // namespace platform::net
