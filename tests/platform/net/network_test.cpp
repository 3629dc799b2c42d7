#include <gmock/gmock.h>

#include <enet/enet.h>

#include <array>
#include <thread>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/net/admission.h"
#include "platform/net/behaviour.h"
#include "platform/net/components.h"
#include "platform/net/manager.h"
#include "platform/net/protocol.h"
#include "platform/net/server.h"
#include "platform/scene/component_types.h"
#include "platform/scene/world.h"
#include "support/strangers.h"

namespace platform::net {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Diary = std::vector<std::string>;

void note(std::string entry) {
    world().service<Diary>().push_back(std::move(entry));
}

class Lamp : public Behaviour {
public:
    static constexpr std::uint32_t kAsk = 0xC0000001, kTell = 0xC0000002;

    static const CallTable& callTable() {
        static const CallTable table{"Lamp",
                                     {command<&Lamp::onAsk>(kAsk, "Ask"), clientCall<&Lamp::onTell>(kTell, "Tell")}};
        return table;
    }
    const CallTable* calls() const override { return &callTable(); }

    void shine(int brightness) { setSynced(brightness_, brightness, 1); }
    void ask(const std::string& text) { send<&Lamp::onAsk>(text); }
    void tell(NodeRef about) { send<&Lamp::onTell>(about); }

    bool writeState(Writer& writer, bool) override {
        writer.write(brightness_);
        return true;
    }
    void readState(Reader& reader, bool isInitial) override {
        brightness_ = reader.read<int>();
        if (!isInitial) note(fmt::format("shines {}", brightness_));
    }
    void start() override {
        if (isClient()) note(fmt::format("{} {}", isLocalPlayer() ? "mine" : node().name(), brightness_));
    }

private:
    void onAsk(const std::string& text) { note("asked " + text); }
    void onTell(NodeRef about) { note("told " + (about ? about->name() : "nothing")); }

    int brightness_ = 0;
};

class Hall : public Manager {
public:
    bool admitsAll = true;
    /// As a room drops one whose ticket gives it no seat, in the frame that it greets.
    bool refusesAll = false;
    std::vector<ConnectionId> guests;

private:
    std::vector<const CallTable*> callTables() const override { return {&Lamp::callTable()}; }
    void onServerConnect(ConnectionId connection) override {
        guests.push_back(connection);
        if (refusesAll) return drop(connection);
        if (admitsAll) admit(connection);
    }
    void onServerDisconnect(ConnectionId) override { note("left"); }
    void onServerSceneChanged() override { note("changed to " + world().sceneName()); }
    void onClientDisconnect() override { note("lost"); }
};

struct Peer : World {
    Handle<Hall> hall;

    explicit Peer(const std::string& spawnable = R"("lamp_red", "lamp_blue")") {
        provide<Assets>(std::make_shared<Assets>(std::vector<std::filesystem::path>()));
        registerNetComponents(componentTypes());
        componentTypes().add<Lamp, Hall>();
        for (const std::string name : {"guest", "lamp_red", "lamp_blue"}) {
            assets().define("templates/" + name + ".json", R"({"Identity": {}, "Lamp": {}})");
        }
        assets().define("scenes/night.json", "{}");
        assets().define("templates/hall.json",
                        R"({"Hall": {"address": "127.0.0.1", "player": "guest", "spawnable": [)" + spawnable + "]}}");
        hall = instantiate("hall")->get<Hall>();
        hall->node().keepAcrossScenes();
    }

    Diary& diary() { return service<Diary>(); }
    Peer* operator->() {
        makeCurrent();
        return this;
    }
};

class NetworkTest : public testing::Test {
protected:
    NetworkTest() { EXPECT_TRUE(server->hall->startServer()); }

    bool runUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 5000 && !condition(); ++frame) {
            for (Peer* peer : {&server, &ann, &bob, &alien}) peer->step(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    /// The next so many entries of a peer's diary.
    Diary await(Peer& peer, std::size_t entries) {
        runUntil([&] { return peer.diary().size() >= entries; });
        return std::exchange(peer.diary(), {});
    }
    void join(Peer& client) {
        client->hall->setPort(server.hall->port());
        client->hall->startClient();
    }
    Handle<Lamp> spawn(const char* prefix, int brightness) {
        const NodeRef node = server->hall->instantiateSpawnable(prefix, Vec3(1, 2, 3));
        node->get<Lamp>()->shine(brightness);
        server.hall->spawn(node);
        return node->get<Lamp>();
    }

    log::Capture logged;
    Peer server, ann, bob, alien{R"("lamp_blue", "lamp_red")"};
};

TEST_F(NetworkTest, CopiesFollowTheServersObjectsInOrder) {
    const Handle<Lamp> red = spawn("lamp", 5);
    join(ann);
    EXPECT_THAT(await(ann, 2), ElementsAre("mine 0", "lamp_red 5"));
    EXPECT_EQ(ann.find("lamp_red")->position(), Vec3(1, 2, 3));
    EXPECT_TRUE(red->isServer() && !red->isClient());
    EXPECT_FALSE(server->hall->instantiateSpawnable("torch"));

    // All in one packet: the copy has started before it is spoken of.
    const Handle<Lamp> blue = spawn("lamp_b", 1);
    blue->tell(red->node());
    blue->shine(2);
    EXPECT_THAT(await(ann, 3), ElementsAre("lamp_blue 1", "told lamp_red", "shines 2"));

    server->makeCurrent();
    red->node().destroy();
    EXPECT_TRUE(runUntil([&] { return !ann.find("lamp_red"); }));
    ann->find("guest")->get<Lamp>()->ask("why");
    EXPECT_THAT(await(server, 1), ElementsAre("asked why"));
}

TEST_F(NetworkTest, ChangesWithinTheSendIntervalGoAsOne) {
    const Handle<Lamp> lamp = spawn("lamp", 0);
    join(ann);
    await(ann, 2);
    for (int brightness = 1; brightness <= 3; ++brightness) {
        lamp->shine(brightness);
        server.step(0.01);
    }
    EXPECT_THAT(await(ann, 2), ElementsAre("shines 1", "shines 3"));
}

TEST_F(NetworkTest, WhatFollowsASceneChangeWaitsForTheScene) {
    join(ann);
    await(ann, 1);
    server->hall->changeScene("night");
    server.step();
    spawn("lamp", 7);
    server.step();

    EXPECT_THAT(server.diary(), ElementsAre("changed to night"));
    EXPECT_THAT(await(ann, 1), ElementsAre("lamp_red 7"));
    EXPECT_EQ(ann.sceneName(), "night");
    EXPECT_TRUE(ann.find("lamp_red"));
}

TEST_F(NetworkTest, OnlyTheAdmittedSeeAndAreSeen) {
    ann->hall->setTicket("ann's ticket");
    join(ann);
    await(ann, 1);
    server.hall->admitsAll = false;
    join(bob);
    await(bob, 1);
    EXPECT_EQ(server->hall->ticketOf(server.hall->guests[0]), "ann's ticket") << "the server judges it by its greeting";
    EXPECT_EQ(server->hall->ticketOf(server.hall->guests[1]), "");
    spawn("lamp", 1);
    EXPECT_THAT(await(ann, 1), ElementsAre("lamp_red 1"));
    EXPECT_THAT(bob.diary(), IsEmpty());

    server->hall->admit(server.hall->guests[1]);
    EXPECT_THAT(await(bob, 2), ElementsAre("guest 0", "lamp_red 1"));
    EXPECT_THAT(await(ann, 1), ElementsAre("guest 0"));

    server->hall->drop(server.hall->guests[1]);
    EXPECT_THAT(await(bob, 1), ElementsAre("lost"));
    EXPECT_THAT(await(server, 1), ElementsAre("left"));
    EXPECT_TRUE(runUntil([&] { return ann.scene().root().getAllBelow<Lamp>().size() == 2; }));

    ann->hall->stopClient();
    EXPECT_THAT(await(server, 1), ElementsAre("left"));
    EXPECT_THAT(ann.diary(), IsEmpty()) << "leaving is not losing";
    // The copies stay until their scene goes. What one says now is lost like a message on its way, and is no fault.
    ann->find("guest")->get<Lamp>()->ask("too late");
    EXPECT_THAT(logged.take(log::Level::Error), IsEmpty());
}

TEST_F(NetworkTest, APeerWithOtherMessagesIsTurnedAway) {
    join(alien);
    EXPECT_THAT(await(alien, 1), ElementsAre("lost"));
    EXPECT_THAT(server.hall->guests, IsEmpty());
}

TEST_F(NetworkTest, CallsFromTheWrongSideAreRefused) {
    const Handle<Lamp> lamp = spawn("lamp", 0);
    lamp->ask("myself");
    join(ann);
    await(ann, 2);
    ann->find("lamp_red")->get<Lamp>()->tell({});
    EXPECT_THAT(logged.take(log::Level::Error),
                ElementsAre("Command function Ask called on server.", "RPC Function Tell called on client."));
}

TEST_F(NetworkTest, BadMessagesAreDroppedAndTheGoodOneAfterThemStillCounts) {
    spawn("lamp", 0);
    const auto raw = Transport::connect("127.0.0.1", server.hall->port());
    std::optional<Transport::Event> connected;
    ASSERT_TRUE(runUntil([&] { return connected || (connected = raw->poll()); }));

    constexpr std::uint32_t kLamp = 1, kOwnPlayer = 2;
    const auto body = [](const auto&... values) {
        Writer writer;
        (writer.write(values), ...);
        return writer;
    };
    const auto command = [&](const auto&... values) { return frame(MessageType::Command, body(values...)); };
    const Bytes packets[] = {
        command(Lamp::kAsk, kOwnPlayer, std::string("before greeting")),
        frame(MessageType::Greeting, body(server.hall->protocolDigest())),  // Without its ticket.
        frame(MessageType::Greeting, body(server.hall->protocolDigest(), std::string())),
        frame(MessageType::Greeting, body(server.hall->protocolDigest(), std::string())),
        command(Lamp::kAsk, kLamp, std::string("on another's object")),
        command(Lamp::kAsk, kOwnPlayer, std::string("with a tail"), 1),
        command(Lamp::kAsk, kOwnPlayer, std::string(3000, 'x')),
        command(Lamp::kAsk, kOwnPlayer, 9),
        command(Lamp::kTell, kOwnPlayer, 0),
        command(77, kOwnPlayer),
        frame(MessageType::Remove, body(kLamp)),
        frame(MessageType{999}, body()),
        Bytes{200, 0, 5, 0, 1},
        command(Lamp::kAsk, kOwnPlayer, std::string("nicely")),
    };
    for (const Bytes& packet : packets) raw->send(connected->connection, packet);
    raw->flush();

    EXPECT_THAT(await(server, 1), ElementsAre("asked nicely"));
    const auto warnings = logged.take(log::Level::Warning);
    EXPECT_EQ(warnings.size(), std::size(packets) - 2);
    EXPECT_THAT(warnings, Contains(testing::HasSubstr("RPC Tell called on server.")));
    EXPECT_EQ(server.hall->guests.size(), 1u);
}

/// A raw connection to the server, made while the others go on.
struct Raw {
    std::unique_ptr<Transport> transport;
    ConnectionId connection{};
    bool isClosed = false;

    /// Takes in what has arrived, and notes whether the server has ended the connection.
    void pump() {
        while (const auto event = transport->poll()) {
            if (event->kind == Transport::Event::Kind::Connected) connection = event->connection;
            if (event->kind == Transport::Event::Kind::Closed) isClosed = true;
        }
    }
};

TEST_F(NetworkTest, AFlooderHoldsNobodyUpAndIsDroppedIfItKeepsOn) {
    join(ann);
    await(ann, 1);
    // Many packets from one that is let in, and from a stranger that never says who it is; few, but each full of
    // messages, from another that is let in.
    struct Flood {
        int packets;
        std::size_t messages;
    };
    const Flood floods[] = {{400, 1}, {400, 1}, {1, 100}};
    std::vector<Raw> flooders(std::size(floods));
    for (Raw& flooder : flooders) {
        flooder.transport = Transport::connect("127.0.0.1", server.hall->port());
        ASSERT_TRUE(runUntil([&] {
            flooder.pump();
            return flooder.connection != ConnectionId::None;
        }));
    }
    Writer greeting;
    greeting.write(server.hall->protocolDigest());
    greeting.write(std::string());  // No ticket: the server keeps it for the game to judge.
    for (Raw* greeter : {&flooders[0], &flooders[2]}) {
        greeter->transport->send(greeter->connection, frame(MessageType::Greeting, greeting));
    }
    ASSERT_TRUE(runUntil([&] {
        for (Raw& flooder : flooders) flooder.pump();
        return server.hall->guests.size() == 3;
    }));
    server.diary().clear();

    // Frame by frame: the floods, and one question from the honest player, which the server must hear at once or
    // nearly so. Empty messages of no known type are the cheapest to send.
    constexpr int kFrames = 90;
    std::vector<int> heardIn(kFrames, -1);
    for (int frame = 0; frame < kFrames; ++frame) {
        for (std::size_t number = 0; number < flooders.size(); ++number) {
            Raw& flooder = flooders[number];
            flooder.pump();
            if (flooder.isClosed) continue;
            for (int packet = 0; packet < floods[number].packets; ++packet) {
                flooder.transport->send(flooder.connection, Bytes(4 * floods[number].messages));
            }
            flooder.transport->flush();
        }
        ann->find("guest")->get<Lamp>()->ask(std::to_string(frame));
        ann.step(0.001);
        server.step(0.001);
        for (const std::string& entry : std::exchange(server.diary(), {})) {
            if (entry.starts_with("asked ")) heardIn.at(std::stoi(entry.substr(6))) = frame;
        }
    }
    for (int frame = 0; frame < kFrames; ++frame) {
        EXPECT_THAT(heardIn[frame], testing::AllOf(testing::Ge(frame), testing::Le(frame + 2))) << "asked in " << frame;
    }
    for (std::size_t number = 0; number < flooders.size(); ++number) {
        EXPECT_TRUE(flooders[number].isClosed) << "flooder " << number;
    }
    EXPECT_THAT(ann.diary(), testing::Not(Contains("lost"))) << "the honest player stays";
}

/// How a flooder sends: so many packets at once, and then so many a frame, until the server closes it.
struct Flooding {
    Bytes packet;
    int atOnce;
    int aFrame;
    int frames;
};

/// Twelve flooders, one after another, each connecting anew; the lines about floods that they leave in the log.
class FloodersWhoComeBack : public NetworkTest {
protected:
    std::vector<std::string> floodLines(const Flooding& flooding) {
        const auto sendPackets = [&](Raw& flooder, int packets) {
            for (int packet = 0; packet < packets; ++packet)
                flooder.transport->send(flooder.connection, flooding.packet);
        };
        for (int comer = 0; comer < 12; ++comer) {
            Raw flooder{Transport::connect("127.0.0.1", server.hall->port())};
            EXPECT_TRUE(runUntil([&] { return flooder.pump(), flooder.connection != ConnectionId::None; })) << comer;
            sendPackets(flooder, flooding.atOnce);
            for (int frame = 0; frame <= flooding.frames && !flooder.isClosed; ++frame) {
                sendPackets(flooder, flooding.aFrame);
                flooder.transport->flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                server.step(0.001);
                flooder.pump();
            }
            EXPECT_TRUE(runUntil([&] { return flooder.pump(), flooder.isClosed; })) << comer;
        }
        std::vector<std::string> floods = logged.take(log::Level::Warning);
        std::erase_if(floods, [](const std::string& line) { return line.find("too much") == std::string::npos; });
        return floods;
    }
};

TEST_F(FloodersWhoComeBack, FillNoLog) {
    // A packet of more messages than the server reads at once, and the same again every frame until it is dropped.
    const Bytes burst(4 * (Server::kBurstAllowance + 1));
    const std::vector<std::string> floods = floodLines({burst, 1, 1, Server::kFloodingFrames});
    EXPECT_THAT(floods, testing::SizeIs(testing::Le(FaultLog::kLines)));
}

TEST_F(FloodersWhoComeBack, ThrownAwayByBothTheTransportAndTheServerShareOneLog) {
    // More packets than the transport lets through, each of more messages than the server reads, so that both of them
    // throw some away, for every comer anew, until it is closed.
    const std::vector<std::string> floods = floodLines(
        {Bytes(8), Allowance::kPacketsAtOnce + 1, Allowance::kPacketsARound + 1, Allowance::kFloodingRounds + 2});
    EXPECT_THAT(floods, Contains(testing::HasSubstr("A peer sends too much"))) << "the transport threw some away";
    EXPECT_THAT(floods, Contains(testing::HasSubstr("A client sends too much"))) << "the server threw some away";
    EXPECT_THAT(floods, testing::SizeIs(testing::Le(FaultLog::kLines)));
    EXPECT_THAT(floods, Contains(testing::HasSubstr("the rest of it goes unlogged")));
}

/// A client of ENet's own, which notes the commands of every datagram that the server sends it once it has greeted, up
/// to the first that carries a packet.
struct Listener {
    static inline std::vector<std::uint8_t>* heard = nullptr;

    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> enet{enet_host_create(nullptr, 1, 1, 0, 0),
                                                                 &enet_host_destroy};
    ENetPeer* peer = nullptr;
    std::vector<std::uint8_t> commands;
    bool isConnected = false, isDisconnected = false;

    explicit Listener(int port) {
        ENetAddress server{};
        enet_address_set_host(&server, "127.0.0.1");
        server.port = static_cast<enet_uint16>(port);
        peer = enet_host_connect(enet.get(), &server, 1, 0);
        enet->intercept = &Listener::note;
    }
    void greet(std::uint32_t digest) {
        Writer body;
        body.write(digest);
        body.writeString("");
        const Bytes greeting = frame(MessageType::Greeting, body);
        enet_peer_send(peer, 0, enet_packet_create(greeting.data(), greeting.size(), ENET_PACKET_FLAG_RELIABLE));
        heard = &commands;
    }
    void pump() {
        for (ENetEvent event{}; enet_host_service(enet.get(), &event, 0) > 0;) {
            isConnected = isConnected || event.type == ENET_EVENT_TYPE_CONNECT;
            isDisconnected = isDisconnected || event.type == ENET_EVENT_TYPE_DISCONNECT;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    ~Listener() { heard = nullptr; }

private:
    static int ENET_CALLBACK note(ENetHost* host, ENetEvent*) {
        if (!heard) return 0;
        const std::uint8_t* data = host->receivedData;
        const std::size_t length = host->receivedDataLength;
        if (length < 2) return 0;
        std::size_t at = (data[0] << 8 | data[1]) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
        while (at < length) {
            const std::uint8_t command = data[at] & ENET_PROTOCOL_COMMAND_MASK;
            heard->push_back(command);
            const std::size_t bytes = enet_protocol_command_size(command);
            if (bytes == 0 || command >= ENET_PROTOCOL_COMMAND_SEND_RELIABLE) break;
            at += bytes;
        }
        return 0;
    }
};

struct EarlyDrop {
    const char* name;
    bool greets;
    bool speaksOtherMessages;
};

class DroppedBeforeItIsAdmitted : public NetworkTest, public testing::WithParamInterface<EarlyDrop> {};

// An honest client refused at its greeting is better told at once than left to wait for its silence to run out, and it
// costs the server one datagram, as few as the client itself sent to be dropped.
TEST_P(DroppedBeforeItIsAdmitted, IsToldSoAtOnceAndSentNothingElse) {
    server.hall->refusesAll = true;
    spawn("lamp", 1);
    Listener client(server.hall->port());
    ASSERT_TRUE(runUntil([&] { return client.pump(), client.isConnected; }));
    const std::uint32_t digest = server.hall->protocolDigest() ^ (GetParam().speaksOtherMessages ? 1 : 0);
    if (GetParam().greets) {
        client.greet(digest);
    } else {
        Listener::heard = &client.commands;
    }
    // Long enough on the server's clock to greet, shorter than a silent peer is given on the wall clock's.
    for (int frame = 0; frame < 300 && !client.isDisconnected; ++frame) {
        client.pump();
        server.step(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(client.isDisconnected);
    EXPECT_THAT(client.commands, Contains(int{ENET_PROTOCOL_COMMAND_DISCONNECT}));
    EXPECT_THAT(client.commands, testing::Each(testing::Lt(int{ENET_PROTOCOL_COMMAND_SEND_RELIABLE})))
        << "nothing of what was queued for it, such as its own player";
}

INSTANTIATE_TEST_SUITE_P(NetworkTest, DroppedBeforeItIsAdmitted,
                         testing::Values(EarlyDrop{"RefusedAtItsGreeting", true, false},
                                         EarlyDrop{"SpeakingOtherMessages", true, true},
                                         EarlyDrop{"SilentPastItsTimeToGreet", false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NetworkTest, JunkFromAnAddressWithoutAConnectionShutsNobodyOut) {
    const duskwend::LooseSocket junk;
    const std::array<std::uint8_t, 48> datagram{};

    // Every datagram of the new player's reaches the server behind a heap of junk.
    join(ann);
    for (int frame = 0; frame < 500 && ann.diary().empty(); ++frame) {
        for (int count = 0; count < 500; ++count) {
            junk.send(server.hall->port(), datagram);
        }
        ann.step(0.001);
        server.step(0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(ann.diary(), ElementsAre("mine 0"));
}

TEST_F(NetworkTest, ConnectionsBegunAndLeftHalfWayGiveTheirPlacesBack) {
    // More than the server has places, each left after its first datagram.
    ENetAddress room{};
    enet_address_set_host(&room, "127.0.0.1");
    room.port = static_cast<enet_uint16>(server.hall->port());
    std::vector<std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>> halfWay;
    for (int number = 0; number < 40; ++number) {
        halfWay.emplace_back(enet_host_create(nullptr, 1, 1, 0, 0), &enet_host_destroy);
        ASSERT_TRUE(enet_host_connect(halfWay.back().get(), &room, 1, 0));
        enet_host_flush(halfWay.back().get());
    }
    server.step(0.001);

    join(ann);
    EXPECT_THAT(await(ann, 1), ElementsAre("mine 0")) << "before the newcomer itself gives up";
}

TEST_F(NetworkTest, AClientHoldsBackSoMuchForASceneLoadAndNoMore) {
    Raw room{Transport::listen("127.0.0.1", 0, 1)};
    ann->hall->setPort(room.transport->port());
    ann->hall->startClient();
    ASSERT_TRUE(runUntil([&] {
        room.pump();
        return room.connection != ConnectionId::None;
    }));

    // Far more empty messages than any room sends while a scene loads.
    Writer scene;
    scene.writeString("night");
    Bytes packet = frame(MessageType::Scene, scene);
    packet.resize(packet.size() + 4 * 5000);
    room.transport->send(room.connection, packet);
    room.transport->flush();

    EXPECT_TRUE(runUntil([&] {
        room.pump();
        return room.isClosed;
    }));
    EXPECT_THAT(await(ann, 1), ElementsAre("lost"));
    EXPECT_EQ(ann.sceneName(), "night");
    EXPECT_THAT(logged.take(log::Level::Warning), ElementsAre(testing::HasSubstr("scene")));
}

}  // namespace
}  // namespace platform::net
