// The door of the match transport: a stranger's datagrams, of any length and content, to both ends of an honest
// connection, each followed by a packet of the honest peer's and one of the host's, which the other end must have
// within two frames. The input is a run of datagrams, each a byte that says to which end it goes, two bytes of length,
// least significant first, and as many bytes, repeated from those the input has left when it has fewer.

#include <cstring>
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

struct Door {
    End host{Transport::listen("127.0.0.1", 0, 32)};
    End peer;
    duskwend::LooseSocket stranger;
    std::uint32_t said = 0;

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
        door->stranger.send((toHost ? door->host : door->peer).transport->port(), datagram);
        door->exchange();
    }
    return 0;
}
