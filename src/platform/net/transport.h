#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

using Bytes = std::vector<std::uint8_t>;

class FaultLog;

/// Names one connection of a transport; never used twice.
enum class ConnectionId : std::uint32_t { None = 0 };

/// Reliable, ordered packets over UDP (ENet). Nothing blocks but `waitForTraffic`, and nothing moves except in
/// `poll`, `waitForTraffic` and `flush`.
///
/// Polling goes in rounds, one a frame: the first `poll` of a round takes in all that has arrived, for a bounded time,
/// and the round ends when `poll` has nothing more. Every datagram is judged at the door by the host's `Admission`
/// (admission.h): what a sender may not send is thrown away unread, before it is decoded or copied, so that a flood
/// neither costs the others their turn nor holds up the frame, and a stranger without a connect code the host expects
/// is given no place and no answer. No datagram, of any length or content, ends a round early: the socket is asked
/// whether anything waits.
class Transport {
public:
    static constexpr std::size_t kMaxPacketBytes = 128 * 1024;
    using Clock = std::chrono::steady_clock;

    struct Event {
        enum class Kind { Connected, Received, Closed };
        Kind kind;
        ConnectionId connection;
        Bytes packet;
    };

    /// Null when the port cannot be had. An empty address is every interface; port 0 is any free port.
    static std::unique_ptr<Transport> listen(const std::string& address, int port, std::size_t maxConnections);
    /// Null when the address is unknown. Otherwise the first event is `Connected`, or `Closed` if nobody answers.
    /// The connect code is for the host to judge; `from`, if not empty, is the local address to connect from.
    static std::unique_ptr<Transport> connect(const std::string& address, int port, std::uint32_t connectCode = 0,
                                              const std::string& from = {});

    /// Sends what is waiting and tells every peer that the connection is over.
    ~Transport();

    /// The next event of this round, or nothing once the round is over.
    std::optional<Event> poll();
    /// Only connects that carry one of these codes may take a place from now on. With none, any may.
    void expectConnectCodes(std::vector<std::uint32_t> codes);
    /// Waits until then for what arrives, and takes it in for the next round, so that a host with nothing else to do
    /// keeps its socket from filling up. It may return early, when nothing more can be read.
    void waitForTraffic(Clock::time_point until);
    void send(ConnectionId connection, std::span<const std::uint8_t> packet);
    /// Closes a connection once what was sent on it has arrived. It raises no more events.
    void close(ConnectionId connection);
    /// Closes a connection now, with what is waiting on it unsent, and frees its place at once rather than when the
    /// peer has heard of it. The peer is told in one datagram, which is not sent again. It raises no more events.
    void cut(ConnectionId connection);
    void flush();

    /// Where the host logs floods: whoever reads its connections' messages logs their floods there too, so that the
    /// host as a whole writes no more lines of them than one log allows.
    FaultLog& floodLog();

    /// The local port, also of a transport that connects out once it has sent something.
    int port() const;
    /// Everything taken off the wire so far, acknowledgements and repeats included.
    std::size_t bytesReceived() const;

private:
    struct Host;
    explicit Transport(std::unique_ptr<Host> host);

    std::unique_ptr<Host> host_;
};

}  // namespace platform::net
