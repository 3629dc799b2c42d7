#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

using Bytes = std::vector<std::uint8_t>;

/// Names one connection of a transport; never used twice.
enum class ConnectionId : std::uint32_t { None = 0 };

/// Reliable, ordered packets over UDP (ENet). Nothing blocks, and nothing moves except in `poll` and `flush`.
///
/// Polling goes in rounds, one a frame: the first `poll` of a round takes in all that has arrived, for a bounded time,
/// and the round ends when `poll` has nothing more. Each connection may send so many datagrams and packets at once,
/// and then so many a round. What it sends beyond that is thrown away unread, before it is decoded or copied, so that
/// a flood neither costs the others their turn nor holds up the frame. A connection that goes on sending too much is
/// closed, with a `Closed` event. A connection that is begun but not made within two seconds gives its place back.
class Transport {
public:
    static constexpr std::size_t kMaxPacketBytes = 128 * 1024;
    static constexpr int kPacketsAtOnce = 2000;
    static constexpr int kPacketsARound = 8;
    /// A datagram holds at most 32 packets, or a fragment of a large one.
    static constexpr int kDatagramsAtOnce = 2000;
    static constexpr int kDatagramsARound = 16;
    /// For an address that has no connection, such as one that is still making it.
    static constexpr int kStrangersDatagramsARound = 16;
    /// Rounds with something thrown away, in all, before the connection is closed.
    static constexpr int kFloodingRounds = 30;

    struct Event {
        enum class Kind { Connected, Received, Closed };
        Kind kind;
        ConnectionId connection;
        Bytes packet;
    };

    /// Null when the port cannot be had. An empty address is every interface; port 0 is any free port.
    static std::unique_ptr<Transport> listen(const std::string& address, int port, std::size_t maxConnections);
    /// Null when the address is unknown. Otherwise the first event is `Connected`, or `Closed` if nobody answers.
    static std::unique_ptr<Transport> connect(const std::string& address, int port);

    /// Sends what is waiting and tells every peer that the connection is over.
    ~Transport();

    /// The next event of this round, or nothing once the round is over.
    std::optional<Event> poll();
    void send(ConnectionId connection, std::span<const std::uint8_t> packet);
    /// Closes a connection once what was sent on it has arrived. It raises no more events.
    void close(ConnectionId connection);
    /// Closes a connection now, with what is waiting on it unsent, and frees its place at once rather than when the
    /// peer has heard of it. It raises no more events.
    void cut(ConnectionId connection);
    void flush();

    int port() const;
    /// Everything taken off the wire so far, acknowledgements and repeats included.
    std::size_t bytesReceived() const;

private:
    struct Host;
    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace platform::net
