// The transport's door, on loopback: what strangers send, and who may take a place.

#include <gmock/gmock.h>

#include <enet/enet.h>

#include <atomic>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/transport.h"
#include "support/strangers.h"

namespace platform::net {
namespace {

using namespace std::chrono_literals;
using Kind = Transport::Event::Kind;

/// One end of a connection, as a test holds it.
struct End {
    std::unique_ptr<Transport> transport;
    std::vector<ConnectionId> connections;
    std::vector<std::string> heard;
    bool isClosed = false;

    /// One round.
    void pump() {
        while (auto event = transport->poll()) {
            if (event->kind == Kind::Connected) connections.push_back(event->connection);
            if (event->kind == Kind::Closed) isClosed = true;
            if (event->kind == Kind::Received) heard.emplace_back(event->packet.begin(), event->packet.end());
        }
    }
    void say(const std::string& text, std::size_t connection = 0) {
        transport->send(connections.at(connection), Bytes(text.begin(), text.end()));
        transport->flush();
    }
};

/// Pumps until the condition holds, for at most two seconds.
bool pumpUntil(std::initializer_list<End*> ends, const std::function<bool()>& condition) {
    for (const auto until = Transport::Clock::now() + 2s; Transport::Clock::now() < until && !condition();) {
        for (End* end : ends) end->pump();
        std::this_thread::sleep_for(1ms);
    }
    return condition();
}

class TransportTest : public testing::Test {
protected:
    /// A host and a peer connected to it.
    void connectPair(std::uint32_t code = 0) {
        peer.transport = Transport::connect("127.0.0.1", host.transport->port(), code);
        ASSERT_TRUE(pumpUntil({&host, &peer}, [&] { return !host.connections.empty() && !peer.connections.empty(); }));
    }
    End connectFrom(const char* address, std::uint32_t code) {
        return End{Transport::connect("127.0.0.1", host.transport->port(), code, address)};
    }

    log::Capture logged;
    End host{Transport::listen("127.0.0.1", 0, 32)};
    End peer;
};

struct OddDatagrams {
    const char* name;
    std::size_t bytes;
    int aFrame;
};

class OddDatagramsFromAStranger : public TransportTest, public testing::WithParamInterface<OddDatagrams> {};

// An empty datagram reads like an empty socket, and one longer than ENet's buffer like a broken one.
TEST_P(OddDatagramsFromAStranger, HoldUpNeitherEndOfAConnection) {
    connectPair();
    const OddDatagrams& odd = GetParam();
    const duskwend::LooseSocket stranger;
    constexpr int kFrames = 60;
    std::vector<int> hostHeardIn(kFrames, -1), peerHeardIn(kFrames, -1);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int count = 0; count < odd.aFrame; ++count) {
            stranger.send(host.transport->port(), Bytes(odd.bytes, 0x5A));
            stranger.send(peer.transport->port(), Bytes(odd.bytes, 0x5A));
        }
        peer.say(std::to_string(frame));
        host.say(std::to_string(frame));
        // As a room spends the rest of its frame.
        host.transport->waitForTraffic(Transport::Clock::now() + 1ms);
        for (End* end : {&host, &peer}) end->pump();
        for (auto [end, heardIn] : {std::pair(&host, &hostHeardIn), std::pair(&peer, &peerHeardIn)}) {
            for (const std::string& said : std::exchange(end->heard, {})) heardIn->at(std::stoi(said)) = frame;
        }
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        EXPECT_THAT(hostHeardIn[frame], testing::AllOf(testing::Ge(frame), testing::Le(frame + 2))) << frame;
        EXPECT_THAT(peerHeardIn[frame], testing::AllOf(testing::Ge(frame), testing::Le(frame + 2))) << frame;
    }
    EXPECT_FALSE(host.isClosed || peer.isClosed);
}

INSTANTIATE_TEST_SUITE_P(Transport, OddDatagramsFromAStranger,
                         testing::Values(OddDatagrams{"EmptyEightAFrame", 0, 8}, OddDatagrams{"EmptyMany", 0, 64},
                                         OddDatagrams{"OverlongEightAFrame", 4097, 8},
                                         OddDatagrams{"OverlongMany", 4097, 64}, OddDatagrams{"Largest", 65507, 8}),
                         [](const auto& info) { return info.param.name; });

constexpr std::uint32_t kHostsCode = 0x97bb1275, kGuestsCode = 0x5dc621d9;

TEST_F(TransportTest, OnlyConnectsWithAnExpectedCodeTakePlacesAndEachCodeFew) {
    host.transport->expectConnectCodes({kHostsCode, kGuestsCode});
    std::vector<End> tries;
    for (const std::uint32_t code : {0u, 1u, kHostsCode ^ 1, kGuestsCode, kGuestsCode, kGuestsCode, kHostsCode}) {
        tries.push_back(End{Transport::connect("127.0.0.1", host.transport->port(), code)});
    }
    const auto connected = [&] {
        std::vector<bool> made;
        for (const End& end : tries) made.push_back(!end.connections.empty());
        return made;
    };
    std::vector<End*> ends{&host};
    for (End& end : tries) ends.push_back(&end);
    const auto pumpAll = [&] {
        for (End* end : ends) end->pump();
        std::this_thread::sleep_for(1ms);
    };
    for (int turn = 0; turn < 300; ++turn) pumpAll();
    // The third with the guest's code finds both its places taken.
    EXPECT_THAT(connected(), testing::ElementsAre(false, false, false, true, true, false, true));
    EXPECT_EQ(host.connections.size(), 3u);

    // A place that is given back can be had again.
    host.transport->cut(host.connections[0]);
    End again{Transport::connect("127.0.0.1", host.transport->port(), kGuestsCode)};
    ends.push_back(&again);
    EXPECT_TRUE(pumpUntil({}, [&] { return pumpAll(), !again.connections.empty(); }));
    EXPECT_FALSE(logged.contains("sends too much"));
}

TEST_F(TransportTest, AnAddressHoldsFewPlacesAndOthersStillGetTheirs) {
    std::vector<End> crowd;
    for (int number = 0; number < 6; ++number) crowd.push_back(connectFrom("127.0.0.7", 0));
    crowd.push_back(connectFrom("127.0.0.8", 0));
    std::vector<End*> ends{&host};
    for (End& end : crowd) ends.push_back(&end);
    for (int turn = 0; turn < 300; ++turn) {
        for (End* end : ends) end->pump();
        std::this_thread::sleep_for(1ms);
    }
    int madeFromOne = 0;
    for (int number = 0; number < 6; ++number) madeFromOne += crowd[number].connections.empty() ? 0 : 1;
    EXPECT_EQ(madeFromOne, 4);
    EXPECT_EQ(crowd.back().connections.size(), 1u);
}

/// Connects from a host of ENet's own that sends its first datagram and nothing more.
struct HalfWay {
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{enet_host_create(nullptr, 1, 1, 0, 0),
                                                                 &enet_host_destroy};

    HalfWay(int port, std::uint32_t code) {
        ENetAddress room{};
        enet_address_set_host(&room, "127.0.0.1");
        room.port = static_cast<enet_uint16>(port);
        enet_host_connect(enet.get(), &room, 1, code);
        enet_host_flush(enet.get());
    }
};

TEST_F(TransportTest, APlaceLeftHalfWayIsFreeAgainAfterTwoSeconds) {
    constexpr std::uint32_t kCode = 77;
    host.transport->expectConnectCodes({kCode});
    const auto begun = Transport::Clock::now();
    const HalfWay first(host.transport->port(), kCode), second(host.transport->port(), kCode);
    const auto tryBetween = [&](std::chrono::milliseconds from, std::chrono::milliseconds until) {
        while (Transport::Clock::now() < begun + from) host.pump();
        End newcomer{Transport::connect("127.0.0.1", host.transport->port(), kCode)};
        while (Transport::Clock::now() < begun + until && newcomer.connections.empty()) {
            for (End* end : {&host, &newcomer}) end->pump();
            std::this_thread::sleep_for(1ms);
        }
        return !newcomer.connections.empty();
    };
    EXPECT_FALSE(tryBetween(200ms, 1800ms)) << "both places are held";
    EXPECT_TRUE(tryBetween(2100ms, 2600ms)) << "both were given back";
}

/// Many connections begun from one socket, as ENet's own host makes them: each has a connect id of its own.
struct OneSocket {
    static constexpr std::size_t kPeers = 16;
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{enet_host_create(nullptr, kPeers, 1, 0, 0),
                                                                 &enet_host_destroy};
    ENetAddress room{};
    int connected = 0;

    explicit OneSocket(int port) {
        enet_address_set_host(&room, "127.0.0.1");
        room.port = static_cast<enet_uint16>(port);
    }
    void connect(std::uint32_t code) {
        enet_host_connect(enet.get(), &room, 1, code);
        enet_host_flush(enet.get());
    }
    void pump() {
        for (ENetEvent event{}; enet_host_service(enet.get(), &event, 0) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
};

struct MoreConnects {
    const char* name;
    bool isFirstMade;  ///< Whether the first place is a connection before the others come, or still in the making.
    std::uint32_t code;
};

class MoreConnectsFromASocketWithAPlace : public TransportTest, public testing::WithParamInterface<MoreConnects> {};

// ENet would make a new place for every new connect id from the same socket, uncounted by the door.
TEST_P(MoreConnectsFromASocketWithAPlace, TakeNoneAndTheGuestStillSits) {
    host.transport->expectConnectCodes({kHostsCode, kGuestsCode});
    OneSocket seated(host.transport->port());
    seated.connect(kHostsCode);
    if (GetParam().isFirstMade) {
        ASSERT_TRUE(pumpUntil({&host}, [&] { return seated.pump(), seated.connected == 1; }));
    }
    for (std::size_t count = 1; count < OneSocket::kPeers; ++count) seated.connect(GetParam().code);
    End guest{Transport::connect("127.0.0.1", host.transport->port(), kGuestsCode)};
    for (int turn = 0; turn < 300; ++turn) {
        for (End* end : {&host, &guest}) end->pump();
        seated.pump();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(seated.connected, 1);
    EXPECT_EQ(guest.connections.size(), 1u);
    EXPECT_EQ(host.connections.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Transport, MoreConnectsFromASocketWithAPlace,
                         testing::Values(MoreConnects{"NoCodeAfterAConnection", true, 0},
                                         MoreConnects{"SameCodeAfterAConnection", true, kHostsCode},
                                         MoreConnects{"OtherSeatsCodeAfterAConnection", true, kGuestsCode},
                                         MoreConnects{"CodeABitOffWhileInTheMaking", false, kHostsCode ^ 1},
                                         MoreConnects{"SameCodeWhileInTheMaking", false, kHostsCode}),
                         [](const auto& info) { return info.param.name; });

struct RefusedConnect {
    const char* name;
    std::uint32_t channels;
    bool thenDisconnect;
};

class ConnectsThatENetRefuses : public TransportTest, public testing::WithParamInterface<RefusedConnect> {};

// Taken in the same round as a seat's connect, before it, they must not have spent the code's places.
TEST_P(ConnectsThatENetRefuses, HoldNoPlaceEvenInTheirOwnRound) {
    constexpr std::uint32_t kCode = 77;
    host.transport->expectConnectCodes({kCode});
    const duskwend::LooseSocket first, second;
    first.send(host.transport->port(),
               duskwend::connectDatagram(kCode, 1, GetParam().channels, GetParam().thenDisconnect));
    second.send(host.transport->port(),
                duskwend::connectDatagram(kCode, 2, GetParam().channels, GetParam().thenDisconnect));
    End seat{Transport::connect("127.0.0.1", host.transport->port(), kCode)};
    seat.transport->flush();
    std::this_thread::sleep_for(5ms);
    host.pump();
    // The host's answer went out in that one round.
    EXPECT_TRUE(pumpUntil({&seat}, [&] { return !seat.connections.empty(); }));
}

INSTANTIATE_TEST_SUITE_P(Transport, ConnectsThatENetRefuses,
                         testing::Values(RefusedConnect{"NoChannels", 0, false},
                                         RefusedConnect{"DisconnectedInTheSameDatagram", 1, true}),
                         [](const auto& info) { return info.param.name; });

/// How one who holds the host's code floods from the guest's address: from so many sockets that first take a place
/// each and then never finish their handshake, and so many that hold none, so many datagrams a second in all.
struct FloodBesideTheGuest {
    enum What { kJunk, kHostsConnects, kConnectsThatENetRefuses };
    const char* name;
    bool expectsCodes;
    int places;
    int loose;
    What what;
    int aSecond;
};

class FloodOnTheGuestsAddress : public TransportTest, public testing::WithParamInterface<FloodBesideTheGuest> {};

// One machine, one household router or one carrier's address can hold both seats, and the host may flood from it.
TEST_P(FloodOnTheGuestsAddress, LeavesTheGuestItsSeat) {
    const FloodBesideTheGuest& flood = GetParam();
    if (flood.expectsCodes) host.transport->expectConnectCodes({kHostsCode, kGuestsCode});
    std::vector<std::unique_ptr<duskwend::LooseSocket>> sockets;
    for (int number = 0; number < flood.places + flood.loose; ++number) {
        sockets.push_back(std::make_unique<duskwend::LooseSocket>("127.0.0.2"));
    }
    std::uint32_t lastConnectId = 0x0F10'0D00;
    for (int number = 0; number < flood.places; ++number) {
        sockets[number]->send(host.transport->port(), duskwend::connectDatagram(kHostsCode, ++lastConnectId));
        bool isAnswered = false;
        ASSERT_TRUE(pumpUntil({&host}, [&] { return isAnswered = isAnswered || sockets[number]->receive(); }))
            << "place " << number;
    }

    std::atomic<bool> isOver = false;
    std::jthread flooder([&] {
        const auto start = Transport::Clock::now();
        for (long sent = 0; !isOver; std::this_thread::sleep_for(200us)) {
            const auto owed = static_cast<long>(std::chrono::duration<double>(Transport::Clock::now() - start).count() *
                                                flood.aSecond);
            for (; sent < owed; ++sent) {
                const duskwend::LooseSocket& from = *sockets[sent % sockets.size()];
                switch (flood.what) {
                    case FloodBesideTheGuest::kJunk: from.send(host.transport->port(), Bytes(4)); break;
                    case FloodBesideTheGuest::kHostsConnects:
                        from.send(host.transport->port(), duskwend::connectDatagram(kHostsCode, ++lastConnectId));
                        break;
                    case FloodBesideTheGuest::kConnectsThatENetRefuses:
                        from.send(host.transport->port(), duskwend::connectDatagram(kHostsCode, ++lastConnectId, 0));
                }
            }
        }
    });
    std::this_thread::sleep_for(50ms);

    // Frames as a room's, and a guest whose datagrams come late in them, behind most of a frame's flood.
    End guest = connectFrom("127.0.0.2", kGuestsCode);
    for (int frame = 0; frame < 60 && host.connections.empty(); ++frame) {
        const auto begun = Transport::Clock::now();
        host.pump();
        host.transport->waitForTraffic(begun + 11ms);
        guest.pump();
        host.transport->waitForTraffic(begun + 16ms);
    }
    isOver = true;
    EXPECT_EQ(host.connections.size(), 1u) << "the guest's, and no other";
    EXPECT_EQ(guest.connections.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Transport, FloodOnTheGuestsAddress,
    testing::Values(FloodBesideTheGuest{"APlaceSending2000Junk", true, 1, 0, FloodBesideTheGuest::kJunk, 2000},
                    FloodBesideTheGuest{"APlaceSending10000Junk", true, 1, 0, FloodBesideTheGuest::kJunk, 10000},
                    FloodBesideTheGuest{"BothPlacesOfTheHostsCode", true, 2, 0, FloodBesideTheGuest::kJunk, 10000},
                    FloodBesideTheGuest{"ThreePlacesWithoutCodes", false, 3, 0, FloodBesideTheGuest::kJunk, 10000},
                    FloodBesideTheGuest{"APlaceThatConnectsAgain", true, 1, 0, FloodBesideTheGuest::kHostsConnects,
                                        10000},
                    FloodBesideTheGuest{"JunkFromManyPorts", true, 0, 16, FloodBesideTheGuest::kJunk, 10000},
                    FloodBesideTheGuest{"ConnectsThatENetRefusesFromManyPorts", true, 0, 16,
                                        FloodBesideTheGuest::kConnectsThatENetRefuses, 10000}),
    [](const auto& info) { return info.param.name; });

// The host's answer to a connect is lost, and the peer sends its connect again: that is the same place, not a second.
TEST_F(TransportTest, AConnectWhoseAnswerIsLostIsAnsweredAgain) {
    constexpr std::uint32_t kCode = 77;
    host.transport->expectConnectCodes({kCode});
    OneSocket seat(host.transport->port());
    static int lost = 0;
    lost = 0;
    seat.enet->intercept = [](ENetHost*, ENetEvent*) { return lost++ == 0 ? 1 : 0; };
    seat.connect(kCode);
    EXPECT_TRUE(pumpUntil({&host}, [&] { return seat.pump(), seat.connected == 1 && host.connections.size() == 1; }));
}

TEST_F(TransportTest, AHostWaitingForTrafficTakesItInForTheNextRound) {
    connectPair();
    peer.say("early");
    const std::size_t before = host.transport->bytesReceived();
    const auto until = Transport::Clock::now() + 20ms;
    host.transport->waitForTraffic(until);
    EXPECT_GE(Transport::Clock::now(), until);
    EXPECT_GT(host.transport->bytesReceived(), before) << "it read while it waited";
    EXPECT_TRUE(host.heard.empty());
    host.pump();
    EXPECT_THAT(host.heard, testing::ElementsAre("early"));
}

}  // namespace
}  // namespace platform::net
