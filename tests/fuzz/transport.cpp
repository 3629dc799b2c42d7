// The door of the match transport: a stranger's datagrams, of any length and content, to both ends of an honest
// connection, each followed by a packet of the honest peer's and one of the host's, which the other end must have
// within two frames. The input is a run of datagrams, each a byte that says to which end it goes, two bytes of length,
// least significant first, and as many bytes, repeated from those the input has left when it has fewer. Neither end may
// answer a stranger's connect that does not carry the code the host expects: that would be a place bought without one.

#include <enet/enet.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "fuzz/support/fault.h"
#include "platform/net/transport.h"
#include "support/strangers.h"

namespace {

using platform::net::Bytes;
using platform::net::ConnectionId;
using platform::net::Transport;
using namespace std::chrono_literals;

constexpr std::uint32_t kHonestCode = 0x5dc621d9;
constexpr std::size_t kLargestDatagram = 65507;
constexpr int kDatagramsAnInput = 32;

/// One end, and the numbers of the packets it has had from the other.
struct End {
    std::unique_ptr<Transport> transport;
    ConnectionId connection{};
    std::uint32_t lastHeard = 0;
    bool isClosed = false;

    void pump() {
        while (auto event = transport->poll()) {
            if (event->kind == Transport::Event::Kind::Connected) connection = event->connection;
            if (event->kind == Transport::Event::Kind::Closed) isClosed = true;
            if (event->kind == Transport::Event::Kind::Received && event->packet.size() == sizeof lastHeard) {
                std::memcpy(&lastHeard, event->packet.data(), sizeof lastHeard);
            }
        }
    }
    void say(std::uint32_t number) {
        Bytes packet(sizeof number);
        std::memcpy(packet.data(), &number, sizeof number);
        transport->send(connection, packet);
        transport->flush();
    }
};

/// The connect id of a datagram that begins a connection, and the code that it carries, as ENet reads them.
std::optional<std::pair<std::uint32_t, std::uint32_t>> connectIn(const Bytes& datagram) {
    ENetProtocolHeader header{};
    if (datagram.size() < sizeof header.peerID) return std::nullopt;
    std::memcpy(&header, datagram.data(), std::min(datagram.size(), sizeof header));
    const std::uint16_t word = ENET_NET_TO_HOST_16(header.peerID);
    const std::size_t headerBytes = word & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof header : sizeof header.peerID;
    ENetProtocolConnect connect{};
    if ((word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK)) !=
            ENET_PROTOCOL_MAXIMUM_PEER_ID ||
        datagram.size() < headerBytes + sizeof connect) {
        return std::nullopt;
    }
    std::memcpy(&connect, datagram.data() + headerBytes, sizeof connect);
    if ((connect.header.command & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return std::nullopt;
    return std::pair(connect.connectID, ENET_NET_TO_HOST_32(connect.data));
}

/// The connect ids that an end's datagram accepts, up to the first command that carries data of its own.
std::vector<std::uint32_t> acceptedIn(const Bytes& datagram) {
    std::vector<std::uint32_t> accepted;
    if (datagram.size() < sizeof(ENetProtocolHeader::peerID)) return accepted;
    std::uint16_t word = 0;
    std::memcpy(&word, datagram.data(), sizeof word);
    std::size_t at =
        ENET_NET_TO_HOST_16(word) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof word;
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t bytes = enet_protocol_command_size(command);
        if (bytes == 0 || at + bytes > datagram.size()) break;
        if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
            ENetProtocolVerifyConnect verify{};
            std::memcpy(&verify, datagram.data() + at, sizeof verify);
            accepted.push_back(verify.connectID);
        } else if (command != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE && command != ENET_PROTOCOL_COMMAND_PING) {
            break;
        }
        at += bytes;
    }
    return accepted;
}

struct Door {
    End host{Transport::listen("127.0.0.1", 0, 32)};
    End peer;
    duskwend::LooseSocket stranger;
    std::uint32_t said = 0;
    /// Whether any of the stranger's connects to the host with this connect id carried the host's code: a place made
    /// by one is answered again whatever a later connect with the same id carries.
    std::map<std::uint32_t, bool> codesSent;

    Door() {
        host.transport->expectConnectCodes({kHonestCode});
        peer.transport = Transport::connect("127.0.0.1", host.transport->port(), kHonestCode);
        for (const auto until = Transport::Clock::now() + 5s; Transport::Clock::now() < until;) {
            host.pump();
            peer.pump();
            if (host.connection != ConnectionId::None && peer.connection != ConnectionId::None) return;
            std::this_thread::sleep_for(1ms);
        }
        duskwend::fuzz::fault("the honest peer could not connect");
    }

    /// Both say something, and both must hear it in one of the next two frames.
    void exchange() {
        ++said;
        peer.say(said);
        host.say(said);
        for (int frame = 0; frame < 2; ++frame) {
            host.transport->waitForTraffic(Transport::Clock::now() + 1ms);
            host.pump();
            peer.pump();
            if (host.lastHeard == said && peer.lastHeard == said) return;
        }
        if (host.isClosed || peer.isClosed) duskwend::fuzz::fault("the honest connection was closed");
        duskwend::fuzz::fault("the honest peer was not heard within two frames");
    }

    void send(bool toHost, const Bytes& datagram) {
        const auto connect = connectIn(datagram);
        if (toHost && connect) codesSent[connect->first] |= connect->second == kHonestCode;
        stranger.send((toHost ? host : peer).transport->port(), datagram);
    }

    /// Whatever either end answered the stranger must be for a connect with the host's code.
    void judgeAnswers() {
        while (const auto answer = stranger.receive()) {
            for (const std::uint32_t connectId : acceptedIn(answer->second)) {
                const auto sent = codesSent.find(connectId);
                if (answer->first != host.transport->port() || sent == codesSent.end() || !sent->second) {
                    duskwend::fuzz::fault("a connect without the expected code was answered");
                }
            }
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed at exit, where ENet may already be gone.
    static Door* door = new Door;
    constexpr std::size_t kHeaderBytes = 3;
    for (int count = 0; count < kDatagramsAnInput && size >= kHeaderBytes; ++count) {
        const bool toHost = (data[0] & 1) == 0;
        const std::size_t length = std::min<std::size_t>(data[1] | data[2] << 8, kLargestDatagram);
        data += kHeaderBytes;
        size -= kHeaderBytes;
        Bytes datagram(length);
        for (std::size_t index = 0; index < length && size > 0; ++index) datagram[index] = data[index % size];
        const std::size_t taken = std::min(length, size);
        data += taken;
        size -= taken;
        door->send(toHost, datagram);
        door->exchange();
        door->judgeAnswers();
    }
    return 0;
}
