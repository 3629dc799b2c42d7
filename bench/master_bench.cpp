// What the local master keeps on its disk while one player keeps asking, with the real tables and no sockets; what
// accounts that search flat out, or take seats and give them up at any timing, leave of the real master's rooms to
// honest players; and what a search is answered when every room ends before it listens.

#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <random>
#include <thread>

#include "budget.h"
#include "master/master.h"
#include "platform/http/curl_client.h"
#include "support/game_test.h"
#include "support/match_puppet.h"
#include "support/puppet_account.h"
#include "support/short_match.h"
#include "support/temp_folder.h"

namespace duskwend::bench {
namespace {

constexpr int kRequests = 20000;
/// Enough for a full leader board, whose answer is the longest that a player can ask for over and over.
constexpr int kPlayers = 50;
constexpr double kMebibyte = 1024.0 * 1024.0;

double mebibytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) bytes += entry.file_size();
    return static_cast<double>(bytes) / kMebibyte;
}

MEASUREMENT(MasterData) {
    const TempFolder folder;
    // The proof was worked out for this reading and this constant.
    const master::Config config{.dataFolder = folder.path(),
                                .internalPassword = "fifteen-letters",
                                .loginConstant = "twenty-letters-long.",
                                .skipTutorial = true,
                                .maxRooms = 0};
    platform::Assets assets;
    const master::Time now = 1940922000;
    master::Master master(
        config, master::Tables::load(assets), master::loadBundledBots(assets), [&] { return now; }, [&] { return now; },
        1);
    const auto ask = [&](const std::string& path, platform::Form fields) {
        return platform::Json::parse(master.answer({.path = path, .fields = std::move(fields)}).value_or(""));
    };

    std::string token;
    for (int player = 0; player < kPlayers; ++player) {
        token = ask("/auth/login", {{"did", fmt::format("device-{}", player)},
                                    {"version", "1.0.0"},
                                    {"flag_version", "0"},
                                    {"hkey", "a7b21d561ed6d647bef029086723e2b2"},
                                    {"ctdate", "2025-05-09-02"},
                                    {"odid_flag", "0"}})["data"]["token_id"]
                    .asString();
    }
    const double before = mebibytesIn(folder.path());
    int answered = 0;
    for (int request = 0; request < kRequests; ++request) {
        const platform::Json board = ask("/auth/top/rank", {{"rid", std::to_string(request)}, {"tk", token}});
        answered += board["data"].size() == kPlayers ? 1 : 0;
    }
    reportAtLeast(fmt::format("Leader boards of {} players answered, of {}", kPlayers, kRequests), answered, kRequests,
                  "");
    reportAtMost(fmt::format("Growth of the master's data over {} requests from one token", kRequests),
                 mebibytesIn(folder.path()) - before, 16, "MiB");
}

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The rooms of the real master that this account hosts, read from their command lines.
int roomsHostedBy(const LocalMaster& master, const std::string& alias) {
    int hosted = 0;
    for (const pid_t room : master.rooms()) {
        std::ifstream file(fmt::format("/proc/{}/cmdline", room));
        std::string argument;
        bool isHost = false;
        while (std::getline(file, argument, '\0')) {
            if (std::exchange(isHost, argument == "--host") && argument == alias) ++hosted;
        }
    }
    return hosted;
}

/// A player as the game is one: it connects to its room two seconds after the search's answer.
class HonestPlayer {
public:
    HonestPlayer(const LocalMaster& master, JOB_TYPE side) : account_(master), side_(side) {
        try {
            port = account_.search(side);
        } catch (const std::exception&) {
            port = 0;  // A bot instead of a room, which is no match.
        }
        answeredAt_ = Steady::now();
    }

    void pump() {
        if (!puppet_ && port != 0 && Steady::now() - answeredAt_ >= 2s)
            puppet_.emplace(port, account_.ticket(), account_.connectCode());
        if (!puppet_) return;
        puppet_->pump();
        if (!puppet_->hasPlayer() || std::exchange(hasAsked_, true)) return;
        puppet_->introduce({account_.alias(), deckText({{CHAR_CARD_ID::C001_BIG_CROOD, 0}}), side_});
        puppet_->command(cPlayer::kCmdCmd_RequestSpawnTrader);
    }
    bool isPlaying() const { return puppet_ && !puppet_->spawns("trader").empty(); }
    bool hasHadBot() const { return puppet_ && puppet_->hasHeard(cPlayer::kRpcRpc_PlayWithBot); }

    int port = 0;

private:
    PuppetAccount account_;
    JOB_TYPE side_;
    Steady::time_point answeredAt_;
    std::optional<MatchPuppet> puppet_;
    bool hasAsked_ = false;
};

/// The battles that two honest players fight against each other, found by the ports of their rooms. One who takes and
/// gives up seats may change who meets whom, which costs nobody a match.
long honestBattles(const std::vector<const HonestPlayer*>& players) {
    std::map<int, int> playingAt;
    for (const HonestPlayer* player : players) {
        if (player->isPlaying() && !player->hasHadBot()) ++playingAt[player->port];
    }
    return std::ranges::count_if(playingAt, [](const auto& room) { return room.second == 2; });
}

MEASUREMENT(OneAccountSearchingFlatOut) {
    constexpr auto kFlood = 10s;
    constexpr auto kBetweenPairs = 1500ms;
    const TestWorld game;
    const ShortMatch content({.wayPoints = 6, .cardCost = 0});
    const LocalMaster master(content.masterOptions());

    // It searches on both sides by turns, as host and as guest, and never comes to a room.
    PuppetAccount flooder(master);
    std::atomic<bool> flooding = true;
    std::atomic<int> searches = 0;
    std::atomic<int> bots = 0;
    std::thread flood([&] {
        for (int search = 0; flooding; ++search) {
            try {
                flooder.search(search % 2 == 0 ? JOB_TYPE::PROTECTOR : JOB_TYPE::ATTACKER);
            } catch (const std::exception&) {
                ++bots;  // Answered all the same, with a bot instead of a room.
            }
            ++searches;
        }
    });

    struct Pair {
        std::unique_ptr<HonestPlayer> host;
        std::unique_ptr<HonestPlayer> guest;
        Steady::time_point hostSearched;
    };
    std::list<Pair> pairs;
    int mostHeld = 0;
    const Steady::time_point start = Steady::now();
    Steady::time_point nextPair = start + 500ms;
    const auto pumpAll = [&] {
        for (Pair& pair : pairs) {
            if (!pair.guest && Steady::now() - pair.hostSearched >= 1s)
                pair.guest = std::make_unique<HonestPlayer>(master, JOB_TYPE::ATTACKER);
            pair.host->pump();
            if (pair.guest) pair.guest->pump();
        }
        mostHeld = std::max(mostHeld, roomsHostedBy(master, flooder.alias()));
        std::this_thread::sleep_for(16ms);
    };
    while (Steady::now() - start < kFlood) {
        if (Steady::now() >= nextPair) {
            pairs.push_back({std::make_unique<HonestPlayer>(master, JOB_TYPE::PROTECTOR), nullptr, Steady::now()});
            nextPair += kBetweenPairs;
        }
        pumpAll();
    }
    const double seconds = std::chrono::duration<double>(Steady::now() - start).count();
    flooding = false;
    flood.join();
    // The last guest comes only during this wait.
    const auto battles = [&] {
        std::vector<const HonestPlayer*> honest;
        for (const Pair& pair : pairs) {
            honest.push_back(pair.host.get());
            if (pair.guest) honest.push_back(pair.guest.get());
        }
        return honestBattles(honest);
    };
    for (const auto deadline = Steady::now() + 10s; Steady::now() < deadline;) {
        if (battles() == static_cast<long>(pairs.size())) break;
        pumpAll();
    }

    report("One account searching flat out: searches answered a second", searches / seconds, "");
    report("One account searching flat out: of its searches, those that got a bot", bots, "");
    reportAtMost("One account searching flat out: most rooms that it held at once", mostHeld, 1, "");
    reportAtLeast(
        fmt::format("One account searching flat out: battles between two honest players, of {} pairs", pairs.size()),
        static_cast<double>(battles()), static_cast<double>(pairs.size()), "");
}

/// An account that takes seats and rooms and gives them up at any timing. It strikes when a host has just begun to
/// wait, as anybody can tell from the count of hosts who wait. Mostly it searches as a guest and comes to its seat at
/// once on the answer, without the client's two seconds: either it searches again 0 to 60 ms after it has introduced
/// itself, which is either side of the moment that the room seats it, or it searches again first and then comes with
/// its first ticket all the same. Now and then it hosts a room instead that it never comes to, and gives that up later.
class SeatTaker {
public:
    SeatTaker(const LocalMaster& master, std::uint32_t seed) : account_(master), random_(seed) {}

    void strikeWithin(std::chrono::milliseconds time) {
        nextSearch_ = std::min(nextSearch_, Steady::now() + std::chrono::milliseconds(random_() % time.count()));
    }

    void pump() {
        if (puppet_) puppet_->pump();
        if (puppet_ && puppet_->hasPlayer() && !std::exchange(hasIntroduced_, true)) {
            puppet_->introduce({account_.alias(), deckText({{CHAR_CARD_ID::C001_BIG_CROOD, 0}}), JOB_TYPE::ATTACKER});
            for (const auto call : {cPlayer::kCmdCmd_RequestChangeScene, cPlayer::kCmdCmd_RequestSpawnTrader})
                puppet_->command(call);
            if (searchesAgainOnceSeated_) nextSearch_ = Steady::now() + std::chrono::milliseconds(random_() % 61);
        }
        if (Steady::now() < nextSearch_) return;
        puppet_.reset();
        hasIntroduced_ = false;
        nextSearch_ = Steady::time_point::max();
        const bool isGuest = random_() % 4 != 0;
        searchesAgainOnceSeated_ = isGuest && random_() % 2 == 0;
        try {
            const int port = account_.search(isGuest ? JOB_TYPE::ATTACKER : JOB_TYPE::PROTECTOR);
            const std::string ticket = account_.ticket();
            const std::uint32_t code = account_.connectCode();
            if (isGuest && !searchesAgainOnceSeated_) {
                ++searches;
                account_.search(JOB_TYPE::ATTACKER);
            }
            if (isGuest) puppet_.emplace(port, ticket, code);
        } catch (const std::exception&) {
            // A bot.
        }
        ++searches;
    }

    int searches = 0;

private:
    PuppetAccount account_;
    std::mt19937 random_;
    std::optional<MatchPuppet> puppet_;
    bool hasIntroduced_ = false;
    bool searchesAgainOnceSeated_ = false;
    Steady::time_point nextSearch_ = Steady::time_point::max();
};

int linesHolding(const std::string& log, std::string_view text) {
    int lines = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++lines;
    return lines;
}

/// Honest pairs come every 1.5 s beside the seat takers, for 20 s. A match is lost when an honest player ends with a
/// bot, or with nobody, or with a seat taker, where without the takers they would have met another honest player.
void measureSeatTakers(int takers) {
    constexpr auto kTaking = 20s;
    constexpr auto kBetweenPairs = 1500ms;
    const TestWorld game;
    const ShortMatch content({.wayPoints = 6, .cardCost = 0});
    const LocalMaster master(content.masterOptions());

    std::list<SeatTaker> seatTakers;
    for (int number = 0; number < takers; ++number) seatTakers.emplace_back(master, number + 1);
    std::list<std::unique_ptr<HonestPlayer>> honest;
    std::list<Steady::time_point> guestsToCome;
    const Steady::time_point start = Steady::now();
    Steady::time_point nextPair = start + 500ms;
    const auto pumpAll = [&](bool takersGoOn) {
        if (takersGoOn) {
            for (SeatTaker& taker : seatTakers) taker.pump();
        }
        for (const auto& player : honest) player->pump();
        std::this_thread::sleep_for(16ms);
    };
    int pairs = 0;
    while (Steady::now() - start < kTaking) {
        if (Steady::now() >= nextPair) {
            honest.push_back(std::make_unique<HonestPlayer>(master, JOB_TYPE::PROTECTOR));
            guestsToCome.push_back(Steady::now() + 1s);
            for (SeatTaker& taker : seatTakers) taker.strikeWithin(800ms);
            nextPair += kBetweenPairs;
            ++pairs;
        }
        while (!guestsToCome.empty() && Steady::now() >= guestsToCome.front()) {
            honest.push_back(std::make_unique<HonestPlayer>(master, JOB_TYPE::ATTACKER));
            guestsToCome.pop_front();
        }
        pumpAll(true);
    }
    for (; !guestsToCome.empty(); guestsToCome.pop_front()) {
        honest.push_back(std::make_unique<HonestPlayer>(master, JOB_TYPE::ATTACKER));
    }
    // The last to come need their two seconds, and a room its nine before it gives a lone host a bot.
    for (const auto settled = Steady::now() + 12s; Steady::now() < settled;) pumpAll(false);

    std::vector<const HonestPlayer*> players;
    for (const auto& player : honest) players.push_back(player.get());
    const long matched = honestBattles(players);
    int searches = 0;
    for (const SeatTaker& taker : seatTakers) searches += taker.searches;
    const std::string log = master.log();
    const std::string who = fmt::format("{} seat taker{} beside honest pairs", takers, takers == 1 ? "" : "s");
    report(fmt::format("{}: their searches", who), searches, "");
    report(fmt::format("{}: honest pairs that came", who), pairs, "");
    report(fmt::format("{}: battles between two honest players", who), static_cast<double>(matched), "");
    // Each taker is restless for ten seconds after each match it spoils.
    const double mayLose = takers * std::chrono::duration<double>(kTaking).count() / 10;
    reportAtMost(fmt::format("{}: honest matches lost", who), pairs - static_cast<double>(matched), mayLose, "");
    reportAtMost(fmt::format("{}: players refused at a greeting for a seat that the master gave", who),
                 linesHolding(log, "seat is taken"), 0, "");
    reportAtMost(fmt::format("{}: battles that paid nobody", who), linesHolding(log, "Paid nobody"), 0, "");
}

MEASUREMENT(OneSeatTaker) {
    measureSeatTakers(1);
}

MEASUREMENT(FiveSeatTakers) {
    measureSeatTakers(5);
}

MEASUREMENT(RoomsThatEndBeforeTheyListen) {
    constexpr int kAccounts = 8;
    constexpr int kSearches = 40;
    const TestWorld game;
    const ShortMatch content({});
    LocalMaster::Options options = content.masterOptions();
    options["room_program"] = "/bin/false";
    const LocalMaster master(options);
    // Held while the threads search, so that none of them is the first or the last user of the HTTP library.
    const platform::http::CurlClient http;

    std::atomic<int> bots = 0, rooms = 0;
    std::vector<std::thread> searching;
    for (int number = 0; number < kAccounts; ++number) {
        searching.emplace_back([&, number] {
            PuppetAccount account(master);
            for (int search = 0; search < kSearches; ++search) {
                try {
                    account.search((search + number) % 2 == 0 ? JOB_TYPE::ATTACKER : JOB_TYPE::PROTECTOR);
                    ++rooms;
                } catch (const std::exception&) {
                    bots += account.lastCode() == 2002 ? 1 : 0;
                }
            }
        });
    }
    for (std::thread& thread : searching) thread.join();
    report("Rooms that end before they listen: searches answered with the dead room's port", rooms, "");
    reportAtLeast(
        fmt::format("Rooms that end before they listen: searches answered with a bot, of {}", kAccounts * kSearches),
        bots, kAccounts * kSearches, "");
}

}  // namespace
}  // namespace duskwend::bench
