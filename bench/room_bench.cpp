// What a room costs the machine that hosts it. The rooms are real processes of a real master; the players are puppets.

#include <poll.h>

#include <atomic>
#include <list>
#include <random>
#include <thread>

#include "budget.h"
#include "meters.h"
#include "platform/net/admission.h"
#include "support/game_test.h"
#include "support/lossy_relay.h"
#include "support/match_puppet.h"
#include "support/puppet_account.h"
#include "support/short_match.h"
#include "support/strangers.h"

namespace duskwend::bench {
namespace {

using namespace std::chrono_literals;
using enum CHAR_CARD_ID;
using Steady = std::chrono::steady_clock;

/// Brawlers, throwers and a flyer, none of which brings others along.
constexpr CHAR_CARD_ID kTroops[] = {C001_BIG_CROOD, C002_MONKEY, C003_GOLEM, C005_SPEAR_LADY, C006_DODO};

/// A puppet that goes through the room's gates by itself.
class Contender {
public:
    /// `through`, if given, is handed the room's port and the seat's connect code, and names the port that the puppet
    /// connects to instead.
    Contender(const LocalMaster& master, JOB_TYPE side, const std::function<int(int, std::uint32_t)>& through = {})
        : side_(side),
          account_(master),
          port(account_.search(side)),
          puppet(through ? through(port, account_.connectCode()) : port, account_.ticket(), account_.connectCode()) {}

    void pump() {
        puppet.pump();
        if (!puppet.hasPlayer() || std::exchange(hasAsked_, true)) return;
        std::vector<CARD_LEVEL_DATA> deck;
        for (const CHAR_CARD_ID troop : kTroops) deck.push_back({troop, 0});
        puppet.introduce({account_.alias(), deckText(deck), side_});
        puppet.command(cPlayer::kCmdCmd_RequestSpawnTrader);
    }

    bool isPlaying() const { return !puppet.spawns("trader").empty(); }
    PuppetAccount& account() { return account_; }

    /// Around the place where the trader has got to after so many seconds.
    void dropNext(double seconds) {
        const float ahead = side_ == JOB_TYPE::ATTACKER ? 10 : 1;
        const float across = static_cast<float>(drops_ % 7 - 3);
        puppet.drop(kTroops[drops_++ % std::size(kTroops)], {across, 0, static_cast<float>(seconds) * 0.6f + ahead});
    }

private:
    JOB_TYPE side_;
    PuppetAccount account_;
    bool hasAsked_ = false;
    int drops_ = 0;

public:
    int port;  ///< The room's.
    MatchPuppet puppet;
};

bool pumpUntil(std::list<Contender>& contenders, Steady::duration patience, const std::function<bool()>& condition) {
    for (const auto deadline = Steady::now() + patience; !condition(); std::this_thread::sleep_for(16ms)) {
        if (Steady::now() > deadline) return false;
        for (Contender& contender : contenders) contender.pump();
    }
    return true;
}

double secondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// A real master and one match of two contenders on a road of so many way-points, the protector first.
struct OneMatch {
    explicit OneMatch(int wayPoints)
        : content({.wayPoints = wayPoints, .cardCost = 0}), master(content.masterOptions()) {
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) contenders.emplace_back(master, side);
    }
    /// Whether the battle has begun within a patient wait.
    bool begin() {
        return pumpUntil(contenders, 10s, [&] { return contenders.front().isPlaying(); });
    }

    const TestWorld game;
    const ShortMatch content;
    LocalMaster master;
    std::list<Contender> contenders;
};

MEASUREMENT(RoomStart) {
    const LocalMaster master(LocalMaster::Options{{"max_rooms", "64"}});
    std::vector<double> times;
    for (int room = 0; room < 9; ++room) {
        PuppetAccount host(master);
        times.push_back(milliseconds([&] { host.search(JOB_TYPE::PROTECTOR); }));
    }
    std::ranges::sort(times);
    reportAtMost("Room: from the search to its listening (median)", times[times.size() / 2], 60, "ms");
}

MEASUREMENT(RoomInBattle) {
    constexpr int kTroopsASide = 20;
    OneMatch match(20);
    std::list<Contender>& contenders = match.contenders;
    MatchPuppet& watcher = contenders.front().puppet;
    if (!match.begin()) return reportAtLeast("Room: battles begun", 0, 1, "");

    // The fallen are replaced, so that forty are fighting all the time.
    const Steady::time_point start = Steady::now();
    Steady::time_point nextMuster = start;
    const auto reinforce = [&] {
        if (Steady::now() < nextMuster) return false;
        nextMuster += 200ms;
        JOB_TYPE side = JOB_TYPE::PROTECTOR;
        for (Contender& contender : contenders) {
            for (int alive = watcher.livingTroops(side); alive < kTroopsASide; ++alive) {
                contender.dropNext(secondsSince(start));
            }
            side = f_OtherSide(side);
        }
        return false;
    };
    pumpUntil(contenders, 3s, reinforce);

    const pid_t room = match.master.rooms().at(0);
    const Steady::time_point from = Steady::now();
    const double processorBefore = processorSeconds(room);
    const std::size_t bytesBefore = watcher.bytesReceived();
    pumpUntil(contenders, 15s, reinforce);
    const double seconds = secondsSince(from);

    const int fighting = watcher.livingTroops(JOB_TYPE::PROTECTOR) + watcher.livingTroops(JOB_TYPE::ATTACKER);
    reportAtLeast("Room: troops fighting at the end of the measurement", fighting, 35, "");
    reportAtMost("Room, 40 troops: share of one core", (processorSeconds(room) - processorBefore) / seconds * 100, 3,
                 "%");
    reportAtMost("Room, 40 troops: resident memory", mebibytes(room, "smaps_rollup", "Rss:"), 28, "MiB");
    reportAtMost("Room, 40 troops: private memory", mebibytes(room, "smaps_rollup", "Private_Dirty:"), 12, "MiB");
    reportAtMost("Room, 40 troops: sent to each client",
                 static_cast<double>(watcher.bytesReceived() - bytesBefore) / seconds / 1000, 20, "kB/s");
}

MEASUREMENT(BadLine) {
    using platform::net::Transport;
    const auto room = Transport::listen("127.0.0.1", 0, 1);
    const LossyRelay relay(room->port());
    const auto client = Transport::connect("127.0.0.1", relay.port());

    // A packet a frame. They arrive in order, so each one that is lost holds up all that follow.
    constexpr int kFrames = 1800;
    platform::net::ConnectionId connection{};
    std::vector<Steady::time_point> sentAt;
    std::vector<double> delays;
    for (int frame = 0; frame < kFrames; ++frame, std::this_thread::sleep_for(16ms)) {
        while (const auto event = room->poll()) connection = event->connection;
        if (connection != platform::net::ConnectionId::None) {
            sentAt.push_back(Steady::now());
            room->send(connection, platform::net::Bytes(120));
            room->flush();
        }
        while (const auto event = client->poll()) {
            if (!event->packet.empty()) delays.push_back(secondsSince(sentAt[delays.size()]) * 1000);
        }
    }
    std::ranges::sort(delays);
    report("10% loss, 150 ms each way: a message's way (median)", delays.at(delays.size() / 2), "ms");
    report("10% loss, 150 ms each way: a message's way (worst)", delays.back(), "ms");
}

/// Chat, as often as the room relays it, and the time until it comes back, for so long; one that never does counts as
/// the whole wait. Whatever else goes on is done meanwhile, every millisecond.
std::vector<double> chatRoundTrips(std::list<Contender>& contenders, Steady::duration length,
                                   const std::function<void(double seconds)>& meanwhile = {}) {
    MatchPuppet& honest = contenders.front().puppet;
    const auto chats = [&] { return honest.heard<EMOTICON_TYPE, JOB_TYPE>(cPlayer::kRpcRpc_Chat).size(); };
    std::vector<double> trips;
    std::optional<Steady::time_point> sentAt;
    std::size_t heardBefore = 0;
    const Steady::time_point start = Steady::now();
    for (Steady::time_point nextChat = start; Steady::now() < start + length; std::this_thread::sleep_for(1ms)) {
        if (meanwhile) meanwhile(secondsSince(start));
        for (Contender& contender : contenders) contender.pump();
        if (sentAt && chats() > heardBefore) {
            trips.push_back(secondsSince(*sentAt) * 1000);
            sentAt.reset();
        }
        if (!sentAt && Steady::now() >= nextChat) {
            heardBefore = chats();
            honest.command(cPlayer::kCmdCmd_RequestChat, EMOTICON_TYPE::C01_EMOTICON1, JOB_TYPE::PROTECTOR);
            sentAt = Steady::now();
            nextChat = *sentAt + 250ms;
        }
    }
    if (sentAt) trips.push_back(secondsSince(*sentAt) * 1000);
    std::ranges::sort(trips);
    return trips;
}

double median(const std::vector<double>& sorted) {
    return sorted.at(sorted.size() / 2);
}

double percentile95(const std::vector<double>& sorted) {
    return sorted.at(sorted.size() * 95 / 100);
}

MEASUREMENT(RoomUnderFlood) {
    constexpr double kPacketsASecond = 13000;
    OneMatch match(40);
    std::list<Contender>& contenders = match.contenders;
    if (!match.begin()) return reportAtLeast("Room under a flood: battles begun", 0, 1, "");
    MatchPuppet& opponent = contenders.back().puppet;
    // It pumps every millisecond, and tries anew when a try has gone unanswered for a tenth of a second.
    Gatecrasher stranger(contenders.front().port, {}, 100);

    const std::vector<double> idle = chatRoundTrips(contenders, 6s);
    const pid_t room = match.master.rooms().at(0);
    const double processorBefore = processorSeconds(room);
    double floodSent = 0;
    const std::vector<double> flooded = chatRoundTrips(contenders, 6s, [&](double seconds) {
        for (const double owed = seconds * kPacketsASecond; floodSent < owed; ++floodSent) {
            if (!opponent.wasDropped()) opponent.sendPacket(platform::net::Bytes(4));
            stranger.send(platform::net::Bytes(4));
        }
        stranger.pump();
    });
    const double processor = (processorSeconds(room) - processorBefore) / 6 * 100;

    report("Room, idle: chat round trip (median)", median(idle), "ms");
    report("Room, idle: chat round trip (worst)", idle.back(), "ms");
    reportAtMost("Flood from opponent and stranger: chat round trip (median)", median(flooded), 2 * median(idle), "ms");
    reportAtMost("Flood from opponent and stranger: chat round trip (worst)", flooded.back(), 250, "ms");
    reportAtLeast("Flood: the opponent dropped", opponent.wasDropped() ? 1 : 0, 1, "");
    reportAtMost("Flood: times the stranger without a code was let in", stranger.timesLetIn, 0, "");
    report("Flood: the room's share of one core", processor, "%");
}

MEASUREMENT(OddDatagrams) {
    OneMatch match(40);
    std::list<Contender>& contenders = match.contenders;
    if (!match.begin()) return reportAtLeast("Odd datagrams: battles begun", 0, 1, "");
    const int port = contenders.front().port;
    const LooseSocket stranger;
    const std::vector<double> quiet = chatRoundTrips(contenders, 4s);
    report("Odd datagrams: quiet chat round trip (median)", median(quiet), "ms");

    struct Case {
        const char* name;
        std::size_t bytes;
        int aFrame;
    };
    for (const Case& odd : {Case{"empty, 8", 0, 8}, Case{"empty, 256", 0, 256}, Case{"4097 bytes, 8", 4097, 8},
                            Case{"4097 bytes, 256", 4097, 256}}) {
        double sent = 0;
        const platform::net::Bytes datagram(odd.bytes, 0x5A);
        const std::vector<double> trips = chatRoundTrips(contenders, 4s, [&](double seconds) {
            for (const double owed = seconds * 60 * odd.aFrame; sent < owed; ++sent) stranger.send(port, datagram);
        });
        reportAtMost(fmt::format("Odd datagrams ({} a frame): chat round trip (median)", odd.name), median(trips),
                     2 * median(quiet), "ms");
    }
    const bool nobodyClosed =
        std::ranges::none_of(contenders, [](const Contender& contender) { return contender.puppet.wasDropped(); });
    reportAtLeast("Odd datagrams: nobody closed", nobodyClosed ? 1 : 0, 1, "");
}

MEASUREMENT(CrowdAtTheDoor) {
    const TestWorld game;
    const ShortMatch content({.wayPoints = 40, .cardCost = 0});
    LocalMaster master(content.masterOptions());
    std::list<Contender> contenders;
    Contender& host = contenders.emplace_back(master, JOB_TYPE::PROTECTOR);
    pumpUntil(contenders, 1s, [] { return false; });

    // Thirty-one from one address that come back the moment they are turned away, and forty-nine from as many others.
    // Each is pumped every 16 ms, and tries anew after a tenth of a second.
    constexpr int kPumpsATry = 6;
    std::vector<Gatecrasher> crowd;
    for (int number = 0; number < 31; ++number) crowd.emplace_back(host.port, "127.0.0.2", kPumpsATry);
    for (int number = 0; number < 49; ++number)
        crowd.emplace_back(host.port, fmt::format("127.0.1.{}", number + 1), kPumpsATry);
    const auto pumpCrowd = [&] {
        for (Gatecrasher& stranger : crowd) stranger.pump();
        return false;
    };
    pumpUntil(contenders, 2s, pumpCrowd);

    const Steady::time_point searched = Steady::now();
    Contender& guest = contenders.emplace_back(master, JOB_TYPE::ATTACKER);
    const bool sat = pumpUntil(contenders, 10s, [&] { return pumpCrowd(), guest.puppet.hasPlayer(); });
    const double waited = secondsSince(searched) * 1000;
    pumpUntil(contenders, 2s, pumpCrowd);

    int letIn = 0;
    for (const Gatecrasher& stranger : crowd) letIn += stranger.timesLetIn;
    reportAtMost("Crowd at the door: from the guest's search to its seat", sat ? waited : 1e6, 1000, "ms");
    reportAtMost("Crowd at the door: bots handed to the host", host.puppet.hasHeard(cPlayer::kRpcRpc_PlayWithBot), 0,
                 "");
    reportAtMost("Crowd at the door: strangers let in", letIn, 0, "");
}

/// The socket that holds the host's connection, as the room sees it, and connects that the host sends beside its seat,
/// each with a peer id of its own so that the room's answers can be told apart. The host's program connects to
/// `hostsPort()` instead of the room; its datagrams go on to the room from the shared socket, and the room's to it come
/// back. The other connects are begun again with a new connect id as soon as they end: when they have gone a quarter
/// of a second unanswered, or when the room has answered and then taken the place back.
class SeatHolder {
public:
    enum Kind { kNoCode, kOwnCode, kCodeABitOff, kKinds };
    struct Answers {
        int sent = 0;
        int answered[kKinds] = {};
        /// The most places that the host's own code held at once beside its seat.
        int ownPlacesAtOnce = 0;
    };

    /// Connects with so many of each kind, from the shared socket when `from` is empty, else spread over its sockets.
    SeatHolder(int roomPort, std::uint32_t code, const std::vector<std::pair<Kind, int>>& kinds,
               const std::vector<const char*>& from)
        : roomPort_(roomPort), code_(code) {
        for (const char* address : from) spread_.push_back(std::make_unique<LooseSocket>(address));
        for (const auto& [kind, count] : kinds) {
            for (int number = 0; number < count; ++number) {
                const LooseSocket& socket = spread_.empty() ? shared_ : *spread_[tries_.size() % spread_.size()];
                tries_.push_back({kind, &socket, static_cast<std::uint16_t>(kFirstPeerId + tries_.size())});
            }
        }
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    int hostsPort() const { return hostSide_.port(); }
    /// From now on the other connects are sent.
    void begin() { isConnecting_ = true; }
    Answers end() {
        thread_ = {};
        return answers_;
    }

private:
    /// The host's program makes its connection as peer 0; the others are answered to peer ids from here on.
    static constexpr std::uint16_t kFirstPeerId = 0x100;
    static constexpr auto kUnansweredFor = 250ms;

    struct Try {
        Kind kind;
        const LooseSocket* from;
        std::uint16_t peerId;
        Steady::time_point sentAt{};
        bool isAnswered = false;
    };

    void run(const std::stop_token& stop) {
        std::vector<const LooseSocket*> sockets{&hostSide_, &shared_};
        for (const auto& socket : spread_) sockets.push_back(socket.get());
        std::vector<pollfd> waiting;
        for (const LooseSocket* socket : sockets) waiting.push_back({socket->descriptor(), POLLIN, 0});
        int hostsOwnPort = 0;
        while (!stop.stop_requested()) {
            ::poll(waiting.data(), waiting.size(), 1);
            while (const auto datagram = hostSide_.receive()) {
                hostsOwnPort = datagram->first;
                shared_.send(roomPort_, datagram->second);
            }
            for (std::size_t number = 1; number < sockets.size(); ++number) {
                while (const auto datagram = sockets[number]->receive()) {
                    const auto peerId = answeredPeer(datagram->second);
                    if (sockets[number] == &shared_ && peerId == 0) {
                        hostSide_.send(hostsOwnPort, datagram->second);
                    } else {
                        noteAnswer(sockets[number], peerId);
                    }
                }
            }
            if (isConnecting_) connectAgain();
        }
    }

    static std::optional<std::uint16_t> answeredPeer(const platform::net::Bytes& datagram) {
        if (datagram.size() < 2) return std::nullopt;
        return static_cast<std::uint16_t>((datagram[0] << 8 | datagram[1]) & ENET_PROTOCOL_MAXIMUM_PEER_ID);
    }

    void noteAnswer(const LooseSocket* socket, std::optional<std::uint16_t> peerId) {
        // A repeat of an answer to the same connect counts once; one to a connect before counts for the one now,
        // which errs on the side of the room answering too much.
        for (Try& attempt : tries_) {
            if (attempt.from != socket || attempt.peerId != peerId || attempt.isAnswered) continue;
            attempt.isAnswered = true;
            ++answers_.answered[attempt.kind];
        }
    }

    void connectAgain() {
        const Steady::time_point now = Steady::now();
        int ownPlaces = 0;
        for (Try& attempt : tries_) {
            // An answered connect holds its place until the room takes it back, since it is never made a connection.
            const auto lasts = attempt.isAnswered ? platform::net::Admission::kTimeToConnect : kUnansweredFor;
            if (attempt.sentAt != Steady::time_point{} && now - attempt.sentAt < lasts) {
                ownPlaces += attempt.isAnswered && attempt.kind == kOwnCode ? 1 : 0;
                continue;
            }
            const std::uint32_t code = attempt.kind == kNoCode ? 0 : attempt.kind == kOwnCode ? code_ : code_ ^ 1;
            attempt.from->send(roomPort_, connectDatagram(code, ++lastConnectId_, 1, false, attempt.peerId));
            attempt.sentAt = now;
            attempt.isAnswered = false;
            ++answers_.sent;
        }
        answers_.ownPlacesAtOnce = std::max(answers_.ownPlacesAtOnce, ownPlaces);
    }

    int roomPort_;
    std::uint32_t code_;
    LooseSocket hostSide_, shared_;
    std::vector<std::unique_ptr<LooseSocket>> spread_;
    std::vector<Try> tries_;
    std::uint32_t lastConnectId_ = 0x5EA7'0000;
    std::atomic<bool> isConnecting_ = false;
    Answers answers_;
    std::jthread thread_;
};

MEASUREMENT(SeatedHostConnectsAgain) {
    const TestWorld game;
    const ShortMatch content({.wayPoints = 40, .cardCost = 0});
    const LocalMaster master(content.masterOptions());
    // Forty connects without a code, and a few with the host's own code and with one a bit off from it.
    const std::vector<std::pair<SeatHolder::Kind, int>> kinds{
        {SeatHolder::kNoCode, 40}, {SeatHolder::kOwnCode, 4}, {SeatHolder::kCodeABitOff, 4}};
    struct Case {
        const char* name;
        std::vector<const char*> from;
    };
    const Case cases[] = {
        {"from the seat's socket", {}},
        {"from 16 ports of its address", std::vector<const char*>(16, "127.0.0.1")},
        {"from 8 addresses",
         {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5", "127.0.0.6", "127.0.0.7", "127.0.0.8", "127.0.0.9"}},
    };
    for (const Case& spread : cases) {
        std::optional<SeatHolder> holder;
        std::list<Contender> contenders;
        const Steady::time_point hostSearched = Steady::now();
        Contender& host = contenders.emplace_back(master, JOB_TYPE::PROTECTOR, [&](int roomPort, std::uint32_t code) {
            return holder.emplace(roomPort, code, kinds, spread.from).hostsPort();
        });
        const bool isSeated = pumpUntil(contenders, 3s, [&] { return host.puppet.hasPlayer(); });
        holder->begin();
        pumpUntil(contenders, hostSearched + 1s - Steady::now(), [] { return false; });

        const Steady::time_point searched = Steady::now();
        Contender& guest = contenders.emplace_back(master, JOB_TYPE::ATTACKER);
        const bool sat = pumpUntil(contenders, 10s, [&] { return guest.puppet.hasPlayer(); });
        const double waited = secondsSince(searched) * 1000;
        pumpUntil(contenders, 2s, [] { return false; });
        const SeatHolder::Answers answers = holder->end();

        const std::string name = fmt::format("Seated host connects again {}", spread.name);
        reportAtLeast(name + ": the host seated first", isSeated ? 1 : 0, 1, "");
        report(name + ": connects sent beside the seat", answers.sent, "");
        reportAtMost(name + ": answered without a code or with one a bit off",
                     answers.answered[SeatHolder::kNoCode] + answers.answered[SeatHolder::kCodeABitOff], 0, "");
        if (spread.from.empty()) {
            reportAtMost(name + ": answered with its own code", answers.answered[SeatHolder::kOwnCode], 0, "");
        } else {
            report(name + ": answered with its own code", answers.answered[SeatHolder::kOwnCode], "");
        }
        reportAtMost(name + ": places of its code at once, the seat's included", 1 + answers.ownPlacesAtOnce, 2, "");
        reportAtMost(name + ": from the guest's search to its seat", sat ? waited : 1e6, 1000, "ms");
        reportAtMost(name + ": bots handed to the host", host.puppet.hasHeard(cPlayer::kRpcRpc_PlayWithBot), 0, "");
    }
}

/// A place of the host's code on the guest's address, as one who holds the host's code and shares the guest's machine,
/// household router or carrier can make it: it never finishes its handshake, and sends junk instead, four bytes at a
/// time, so many a second. It connects again every tenth of a second, so that it has a place again as soon as the room
/// takes one back.
class PlaceFlooder {
public:
    PlaceFlooder(int roomPort, std::uint32_t code, double aSecond)
        : thread_([this, roomPort, code, aSecond](const std::stop_token& stop) {
              const LooseSocket socket("127.0.0.1");
              const Steady::time_point start = Steady::now();
              Steady::time_point nextConnect = start;
              std::uint32_t connectId = 0xF100'D000;
              for (long sent = 0; !stop.stop_requested(); std::this_thread::sleep_for(200us)) {
                  if (Steady::now() >= nextConnect) {
                      socket.send(roomPort, connectDatagram(code, ++connectId));
                      nextConnect += 100ms;
                  }
                  for (const auto owed = static_cast<long>(secondsSince(start) * aSecond); sent < owed; ++sent) {
                      socket.send(roomPort, platform::net::Bytes(4));
                  }
                  while (socket.receive()) ++answers_;
              }
          }) {}

    /// The datagrams that the room has sent to the flooder's places, which tells that it had one.
    int end() {
        thread_ = {};
        return answers_;
    }

private:
    std::atomic<int> answers_ = 0;
    std::jthread thread_;
};

MEASUREMENT(FloodBesideTheGuest) {
    constexpr int kTries = 4;
    const TestWorld game;
    const ShortMatch content({.wayPoints = 40, .cardCost = 0});
    const LocalMaster master(content.masterOptions());
    for (const double aSecond : {2000.0, 10000.0}) {
        int seated = 0, answered = 0;
        double slowest = 0;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            std::list<Contender> contenders;
            Contender& host = contenders.emplace_back(master, JOB_TYPE::PROTECTOR);
            if (!pumpUntil(contenders, 3s, [&] { return host.puppet.hasPlayer(); })) continue;
            PlaceFlooder flooder(host.port, host.account().connectCode(), aSecond);
            pumpUntil(contenders, 300ms, [] { return false; });

            // The guest's connect goes out with its first pump.
            Contender& guest = contenders.emplace_back(master, JOB_TYPE::ATTACKER);
            const Steady::time_point connected = Steady::now();
            const bool sat = pumpUntil(contenders, 5s, [&] { return guest.puppet.hasPlayer(); });
            const double waited = sat ? secondsSince(connected) * 1000 : 1e6;
            answered += flooder.end() > 0 ? 1 : 0;
            seated += sat && waited <= 1000 ? 1 : 0;
            slowest = std::max(slowest, waited);
        }
        const std::string name = fmt::format("Place flood beside the guest, {:g}/s", aSecond);
        reportAtLeast(name + ": flooder had a place", answered, kTries, "");
        reportAtLeast(name + ": guests seated within 1 s", seated, kTries, "");
        reportAtMost(name + ": connect to seat (slowest)", slowest, 1000, "ms");
    }
}

MEASUREMENT(RoomUnderJunk) {
    constexpr int kSenders = 4;
    constexpr double kDatagramsASecond = 120000;
    OneMatch match(40);
    std::list<Contender>& contenders = match.contenders;
    if (!match.begin()) return reportAtLeast("Junk: battles begun", 0, 1, "");
    const int port = contenders.front().port;
    const std::vector<double> quiet = chatRoundTrips(contenders, 4s);

    // Several senders, each from ports of its own, sending random bytes as evenly as they can.
    std::atomic<bool> isOver = false;
    std::atomic<long> sent = 0;
    std::vector<std::jthread> senders;
    for (int number = 0; number < kSenders; ++number) {
        senders.emplace_back([&, number] {
            std::vector<std::unique_ptr<LooseSocket>> ports;
            for (int socket = 0; socket < 8; ++socket) ports.push_back(std::make_unique<LooseSocket>());
            std::mt19937 random(number);
            platform::net::Bytes junk(48);
            const Steady::time_point start = Steady::now();
            for (long mine = 0; !isOver; std::this_thread::sleep_for(200us)) {
                const auto owed = static_cast<long>(secondsSince(start) * kDatagramsASecond / kSenders);
                sent += owed - mine;
                for (; mine < owed; ++mine) {
                    for (std::uint8_t& byte : junk) byte = static_cast<std::uint8_t>(random());
                    ports[mine % ports.size()]->send(port, junk);
                }
            }
        });
    }
    const pid_t room = match.master.rooms().at(0);
    const double processorBefore = processorSeconds(room);
    const Steady::time_point from = Steady::now();
    const long sentBefore = sent;
    const std::vector<double> junked = chatRoundTrips(contenders, 8s);
    const double seconds = secondsSince(from);
    const double rate = static_cast<double>(sent - sentBefore) / seconds;
    const double processor = (processorSeconds(room) - processorBefore) / seconds * 100;
    isOver = true;
    senders.clear();

    report("Junk: quiet chat round trip (median)", median(quiet), "ms");
    reportAtLeast("Junk: datagrams sent a second", rate, 100000, "");
    reportAtMost("Junk, 120k datagrams a second: chat round trip (median)", median(junked), 2 * median(quiet), "ms");
    reportAtMost("Junk, 120k datagrams a second: chat round trip (95th percentile)", percentile95(junked),
                 3 * percentile95(quiet), "ms");
    report("Junk: the room's share of one core", processor, "%");
}

MEASUREMENT(OutageAtTheEnd) {
    // The trader's way along this road, unhindered; and the outage around its end.
    constexpr std::chrono::milliseconds kWay = 31500ms, kBeforeTheEnd = 15s, kAfterTheEnd = 5s;
    OneMatch match(9);
    LocalMaster& master = match.master;
    std::list<Contender>& contenders = match.contenders;
    Contender& winner = contenders.front();
    const int trophiesBefore = winner.account().state()["trophy_score"].asInt();
    if (!match.begin()) return reportAtLeast("Outage: battles begun", 0, 1, "");

    // Nobody drops a card, so the trader arrives when it always does on this road.
    const Steady::time_point start = Steady::now();
    const auto isOver = [&] { return master.log().find("The battle is over") != std::string::npos; };
    pumpUntil(contenders, kWay - kBeforeTheEnd, isOver);
    master.kill();
    const Steady::time_point killed = Steady::now();
    if (!pumpUntil(contenders, 60s, isOver)) return reportAtLeast("Outage: battles ended", 0, 1, "");
    const double battle = secondsSince(start), downBefore = secondsSince(killed);
    pumpUntil(contenders, kAfterTheEnd, [] { return false; });
    master.restart();
    const Steady::time_point back = Steady::now();

    const auto hasResult = [](const Contender& contender) {
        return contender.puppet.hasHeard(cPlayer::kRpcRpc_EndGame);
    };
    pumpUntil(contenders, 60s, [&] { return std::ranges::all_of(contenders, hasResult); });
    const double waited = secondsSince(back);
    const auto results = winner.puppet.heard<JOB_TYPE, int, std::string, int, int, int, int>(cPlayer::kRpcRpc_EndGame);
    const auto othersResults = contenders.back().puppet.heard<JOB_TYPE, int>(cPlayer::kRpcRpc_EndGame);
    const Json paid = winner.account().state();

    report("Outage: the master was killed this long before the battle's end", downBefore, "s");
    report("Outage: the battle's length", battle, "s");
    reportAtLeast("Outage: both players were sent the winner's egg",
                  static_cast<double>(results.size() == 1 && othersResults.size() == 1 &&
                                      std::get<1>(results[0]) >= 0 && std::get<1>(othersResults[0]) >= 0),
                  1, "");
    reportAtMost("Outage: from the master's return to the result", waited * 1000, 5000, "ms");
    const int gain = results.empty() ? 0 : std::get<6>(results[0]);
    reportBetween("Outage: times the winner was paid, by its trophies",
                  gain > 0 ? (paid["trophy_score"].asInt() - trophiesBefore) / static_cast<double>(gain) : 0, 1, 1, "");
    reportBetween("Outage: the winner's eggs at the master", static_cast<double>(paid["chest_reward"].size()), 1, 1,
                  "");
}

MEASUREMENT(FiftyMatches) {
    constexpr int kMatches = 50;
    const TestWorld game;
    const ShortMatch content({.wayPoints = 6, .cardCost = 0});
    const LocalMaster master(content.masterOptions());
    std::list<Contender> contenders;
    for (int match = 0; match < kMatches; ++match) {
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) contenders.emplace_back(master, side);
        for (Contender& contender : contenders) contender.pump();
    }
    pumpUntil(contenders, 15s, [&] { return std::ranges::all_of(contenders, &Contender::isPlaying); });
    const std::size_t atOnce = master.rooms().size();
    for (Contender& contender : contenders) {
        for (int troop = 0; troop < 10; ++troop) contender.dropNext(2);
    }

    // Each winner is a new player with an empty nest, so a paid match always brings an egg.
    const auto isPaid = [](const Contender& contender) {
        const auto results = contender.puppet.heard<JOB_TYPE, int>(cPlayer::kRpcRpc_EndGame);
        return !results.empty() && std::get<1>(results[0]) >= 0;
    };
    pumpUntil(contenders, 60s, [&] { return std::ranges::all_of(contenders, isPaid); });
    const auto paid = std::ranges::count_if(contenders, isPaid) / 2;
    contenders.clear();
    pumpUntil(contenders, 10s, [&] { return master.rooms().empty(); });

    reportAtLeast("Matches running at once", static_cast<double>(atOnce), kMatches, "");
    reportAtLeast("Of those, finished and rewarded", static_cast<double>(paid), kMatches, "");
    reportAtMost("Rooms left afterwards", static_cast<double>(master.rooms().size()), 0, "");
}

}  // namespace
}  // namespace duskwend::bench
