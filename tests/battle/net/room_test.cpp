// The room in a test's world, with puppets for players and a scripted master server.

#include <list>
#include <set>
#include <thread>

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "platform/assets/assets.h"
#include "platform/net/server.h"
#include "platform/services/device.h"
#include "shell/main.h"
#include "support/game_test.h"
#include "support/match_puppet.h"
#include "support/scripted_http.h"
#include "support/strangers.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;
using enum JOB_TYPE;
using SPELL_CARD_ID::S001_STONE_RAIN;
using SPELL_CARD_ID::S003_HEAL;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* k_Seat = "/inter/room/seat";

// BadCommandLine changes single entries by position: 4 is the port, 8 the map and 12 the rank.
// Port 0 lets the system pick a free one, which room().port() then tells the puppets.
const std::vector<std::string> k_CommandLine{"room",  "--room", "r7",     "--port", "0",      "--side", "trade",
                                             "--map", "1",      "--host", "ann",    "--rank", "2"};

// Matches the command line: alias ann on the trade side. A player who differs in either is not
// this room's host.
PLAYER_DATA host() {
    return {"ann", deckText({{C001_BIG_CROOD, 1}, {S003_HEAL, 0}}), PROTECTOR, 3, "Ann", 120};
}

// Levels 4, 2 and 5 differ from one another and from the host's, so a test can tell whose card and
// level a spawn carries.
PLAYER_DATA guest() {
    return {"bob", deckText({{C001_BIG_CROOD, 4}, {C014_KONDRILL, 2}, {S001_STONE_RAIN, 5}}), ATTACKER, 7, "Bob", 90};
}

// The room runs as a server inside the test's game, the puppets speak to it over real connections
// on loopback, and scripted HTTP takes the master server's part. Nothing moves by itself: a test
// steps the game and pumps the puppets through exchange for messages and through play for game
// time. open() has to come first, as the puppets need the room's port.
class RoomTest : public GameTest {
protected:
    // The device with the command line comes first, because the room has already judged that line
    // when this returns.
    void open(const std::vector<std::string>& commandLine = k_CommandLine) {
        game.provide<platform::Device>(std::make_shared<platform::Device>(commandLine));
        game.loadSceneNow("start");
        cMain::Instance()->f_Public_SelectServerRole();
        game.run(0.1);
    }

    /// Game time stands nearly still meanwhile, so the room's timers do not depend on the machine's speed.
    bool exchangeUntil(const std::function<bool()>& condition) {
        // At most 10000 steps of 0.00001 seconds, so even a wait that fails moves the game by only
        // a tenth of a second.
        for (int turn = 0; turn < 10000 && !condition(); ++turn) {
            game.step(1e-5);
            for (MatchPuppet& puppet : puppets) puppet.pump();
            // The first 21 turns run at full speed, which is enough for loopback; after that each
            // gives the network a millisecond of real time.
            if (turn > 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    /// Lets what has been sent arrive and be answered; on loopback nothing is in flight once it has been sent.
    void exchange() {
        // The condition is asked before each turn and holds at the 13th asking, so this runs
        // twelve turns, none of which sleeps.
        exchangeUntil([turns = 0]() mutable { return ++turns > 12; });
    }
    // Unlike exchangeUntil this lets game time run, so the room's timers go on. The puppets read
    // their messages before the condition looks at what they have heard.
    bool playUntil(const std::function<bool()>& condition, double seconds) {
        const auto pumped = [&] {
            for (MatchPuppet& puppet : puppets) puppet.pump();
            return condition();
        };
        return game.runUntil(pumped, seconds);
    }
    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }

    /// It comes with this room's code for the side that its ticket asks for, the guest's if it names none, so that
    /// what the room judges is its greeting.
    MatchPuppet& connect(std::string ticket = {}) {
        const bool asksForHostsSide = seatCode(ticket) == seatCode("r7", PROTECTOR);
        const std::uint32_t code = seatCode("r7", asksForHostsSide ? PROTECTOR : ATTACKER);
        MatchPuppet& puppet = puppets.emplace_back(room().port(), std::move(ticket), code);
        // One whose ticket is refused at its greeting may be dropped before it has heard of its player.
        EXPECT_TRUE(exchangeUntil([&] { return puppet.hasPlayer() || puppet.wasDropped(); }));
        return puppet;
    }
    // Connects, introduces the player and waits twelve turns. With the master answering at once,
    // the seat is given or refused by the time this returns.
    MatchPuppet& joinWith(const std::string& ticket, const PLAYER_DATA& player) {
        MatchPuppet& puppet = connect(ticket);
        puppet.introduce(player);
        exchange();
        return puppet;
    }
    // The default ticket agrees with the player's own words. A test of a cheat passes a ticket
    // that says something else.
    MatchPuppet& join(const PLAYER_DATA& player, std::optional<SEAT_TICKET> ticket = std::nullopt) {
        return joinWith(sealedTicket(ticket.value_or(honestTicket(player, "r7"))), player);
    }
    // Returns once the trader stands in the guest's world. A fatal failure in here ends only this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void startBattle(const PLAYER_DATA& attacker = guest(), std::optional<SEAT_TICKET> ticket = std::nullopt) {
        open();
        ann = &join(host());
        bob = &join(attacker, std::move(ticket));
        for (MatchPuppet* puppet : {ann, bob}) puppet->command(cPlayer::kCmdCmd_RequestSpawnTrader);
        ASSERT_TRUE(playUntil([&] { return !bob->spawns("trader").empty(); }, 5));
    }

    /// A way-point out of the trader's reach, where an attacker may drop.
    Vec3 farAhead() { return GS_ActionPhase::Instance()->m_TradePathManager.m_TradePathList.end()[-4]; }
    Vec3 besideTrader() { return GS_ActionPhase::Instance()->_traderTransform()->position() + Vec3(1.5, 0, 0); }
    // One blow far beyond the trader's health ends the battle in the thief's favour, and the
    // exchange lets the room's first reports go out.
    void killTrader() {
        GS_ActionPhase::Instance()->m_TraderController->f_Common_TakeDamage({1000000, {C001_BIG_CROOD, 0}});
        exchange();
    }

    // Also checks that the path has been asked exactly once, so it cannot be used after a resend.
    // A missing field reads as "(none)" instead of stopping the test.
    std::string field(std::string_view path, std::string_view name) {
        const auto requests = http.sent(path);
        EXPECT_THAT(requests, SizeIs(1)) << path;
        const std::string* value = requests.empty() ? nullptr : requests[0].form.find(name);
        return value ? *value : "(none)";
    }
    static cNetworkGameServerController& room() { return *cNetworkGameServerController::Instance(); }

    /// The master sent every player with an honest ticket, and none of them has moved on since.
    ScriptedHttp& http = []() -> ScriptedHttp& {
        // Installed while the fixture is built, hence before open() can send anything. Tests that
        // want to time the master's word themselves replace the ready answer.
        ScriptedHttp& line = ScriptedHttp::install();
        line.answerAtOnce(k_Seat, R"({"code": 200})");
        return line;
    }();
    // A list, because tests keep references to earlier puppets while new ones are added, and a
    // vector would move them.
    std::list<MatchPuppet> puppets;
    MatchPuppet* ann = nullptr;
    MatchPuppet* bob = nullptr;
};

using Result = std::tuple<JOB_TYPE, int, std::string, int, int, int, int, int, int>;

// Every result the puppet has been sent, so a list with one element also shows that it was not
// sent twice.
std::vector<Result> results(const MatchPuppet& puppet) {
    return puppet.heard<JOB_TYPE, int, std::string, int, int, int, int, int, int>(cPlayer::kRpcRpc_EndGame);
}

auto bots(const MatchPuppet& puppet) {
    return puppet.heard<std::string, std::string>(cPlayer::kRpcRpc_PlayWithBot);
}

// Reads the settings back from the bytes that came with the spawn, so it sees what a client would
// be told, not what the room holds.
CHARACTER_SETTINGS settingsOf(const MatchPuppet::Spawn& troop) {
    platform::net::Reader state(troop.state);
    return cNetworkStructSerializer::f_Read_CHARACTER_SETTINGS(state);
}

class BadCommandLine : public RoomTest, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(BadCommandLine, EndsTheRoomWithItsUsage) {
    const auto& [position, text] = GetParam();
    std::vector<std::string> commandLine = k_CommandLine;
    commandLine[position] = text;
    // An empty text cuts the line off there: position 12 leaves --rank without its value.
    if (text.empty()) commandLine.resize(position);
    open(commandLine);

    EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr("usage: duskwend-room")));
    EXPECT_TRUE(game.hasQuit());
    EXPECT_NE(game.exitCode(), 0);
    EXPECT_FALSE(platform::net::isServerActive());
}

// A missing value, a port with a letter after its digits, and a map that is not a number.
INSTANTIATE_TEST_SUITE_P(Room, BadCommandLine,
                         testing::Values(std::pair(12, ""), std::pair(4, "80x"), std::pair(8, "one")));

TEST_F(RoomTest, NobodyButStrangersAfterFiveSecondsClosesIt) {
    open();
    connect();
    // Opening has taken 0.1 seconds, so this stops at about 4.8, just under the five, and the next
    // 0.4 goes past them.
    play(4.7);
    EXPECT_THAT(http.sent(), IsEmpty());
    play(0.4);
    EXPECT_EQ(field("/inter/room/remove", "roomid"), "r7");
    http.fail("/inter/room/remove");
    EXPECT_TRUE(playUntil([&] { return game.hasQuit(); }, 1));
}

TEST_F(RoomTest, AdmitsTheHostOnItsSideAndOneOpponent) {
    open();
    const auto as = [](std::string alias, JOB_TYPE side) { return PLAYER_DATA{alias, "", side}; };
    // The first is not the host, the second is the host on the wrong side, and the third asks for
    // a side that does not exist.
    for (const auto& stranger : {as("eve", PROTECTOR), as("ann", ATTACKER), as("eve", JOB_TYPE{7})}) {
        EXPECT_TRUE(join(stranger).wasDropped()) << stranger.m_AliasID;
    }
    EXPECT_THAT(http.sent(), IsEmpty()) << "strangers neither count as the host nor close the room";

    MatchPuppet& first = join(host());
    // A seated player introduces itself as somebody else. The single record that it has heard by
    // the time the guest joins shows that this had no effect.
    first.introduce(guest());
    // Neither a repeated request from the host nor one from a connection without a seat may stand
    // in for the second player's.
    first.command(cPlayer::kCmdCmd_RequestChangeScene);
    connect().command(cPlayer::kCmdCmd_RequestChangeScene);
    EXPECT_TRUE(join(host()).wasDropped());
    EXPECT_EQ(field("/inter/room/reset/connect", "roomid"), "r7");
    EXPECT_EQ(first.scene(), "") << "the gate counts each player once";

    MatchPuppet& second = join(guest());
    EXPECT_EQ(first.scene(), "action_phase_map01");
    EXPECT_EQ(second.scene(), "action_phase_map01");
    EXPECT_THAT(first.heard<PLAYER_DATA>(cPlayer::kRpcRpc_SetPlayerData), ElementsAre(std::tuple(host())));

    second.leave();
    EXPECT_TRUE(join(guest()).wasDropped()) << "there is no coming back";
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER), guest());
    EXPECT_THAT(http.sent("/inter/room/remove"), IsEmpty());
    first.leave();
    exchange();
    EXPECT_THAT(http.sent("/inter/room/remove"), SizeIs(1));
}

TEST_F(RoomTest, OnlyTheHostsOwnSeatSaysThatTheHostIsThere) {
    open();
    join(guest());
    EXPECT_THAT(http.sent("/inter/room/reset/connect"), IsEmpty()) << "the guest may come first";
    join(host());
    EXPECT_EQ(field("/inter/room/reset/connect", "roomid"), "r7");
}

// One way to be refused: what the connection greets with, whom it then claims to be, and the words
// that the log must give as the reason.
struct SeatCase {
    const char* name;
    std::function<std::string()> ticket;
    PLAYER_DATA player;
    const char* why;
};

class Intruder : public RoomTest, public testing::WithParamInterface<SeatCase> {};

TEST_P(Intruder, IsRefusedWithOneLineAndTheSeatStaysFree) {
    open();
    // The host sits first, so its seat is already taken for the case that tries to take it again.
    join(host());
    const SeatCase& intruder = GetParam();
    EXPECT_TRUE(joinWith(intruder.ticket(), intruder.player).wasDropped());
    // Exactly one line: a refusal that was logged twice, or for another reason, fails.
    EXPECT_THAT(logged.take(platform::log::Level::Warning), ElementsAre(HasSubstr(intruder.why)));

    const MatchPuppet& honest = join(guest());
    EXPECT_FALSE(honest.wasDropped());
    EXPECT_EQ(honest.scene(), "action_phase_map01");
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "bob");
}

// Starts from a ticket that would be accepted and changes it, so a refusal comes from that change
// alone.
SEAT_TICKET ticketWith(const std::function<void(SEAT_TICKET&)>& change, const PLAYER_DATA& player = guest()) {
    SEAT_TICKET ticket = honestTicket(player, "r7");
    change(ticket);
    return ticket;
}

/// Another ticket's proof under a payload of the player's own making.
std::string forged() {
    const std::string real = sealedTicket(honestTicket(guest(), "r7"));
    const std::string wanted = sealedTicket(ticketWith([](SEAT_TICKET& ticket) {
        ticket.m_Cards.push_back({C017_POC_POM, 9});
    }));
    // A sealed ticket is its payload, a dot and its proof. This joins the payload with the extra
    // card to the proof of the ticket without it.
    return wanted.substr(0, wanted.find('.')) + real.substr(real.find('.'));
}

PLAYER_DATA asHost(PLAYER_DATA player) {
    player.m_JobType = PROTECTOR;
    return player;
}

INSTANTIATE_TEST_SUITE_P(
    Room, Intruder,
    testing::Values(
        SeatCase{"WithoutATicket", [] { return std::string(); }, guest(), "no ticket"},
        SeatCase{"WithAForgedOne", forged, guest(), "no ticket"},
        SeatCase{"WithAMadeUpProof",
                 [] {
                     const std::string real = sealedTicket(honestTicket(guest(), "r7"));
                     // Changes the last character of the proof, to 1 if it was 0 and to 0
                     // otherwise, so the result always differs from the real one.
                     return real.substr(0, real.size() - 1) + (real.back() == '0' ? '1' : '0');
                 },
                 guest(), "no ticket"},
        SeatCase{"WithAnotherRoomsTicket",
                 [] { return sealedTicket(ticketWith([](SEAT_TICKET& ticket) { ticket.m_RoomID = "r8"; })); }, guest(),
                 "another room"},
        SeatCase{"OnTheOtherSideThanItsTicket", [] { return sealedTicket(honestTicket(guest(), "r7")); },
                 asHost(guest()), "does not give"},
        SeatCase{"OnTheHostsSideWithoutBeingTheHost", [] { return sealedTicket(honestTicket(asHost(guest()), "r7")); },
                 asHost(guest()), "not for the host"},
        SeatCase{"AsTheHostOnTheOtherSide",
                 [] { return sealedTicket(ticketWith([](SEAT_TICKET& ticket) { ticket.m_AliasID = "ann"; })); },
                 guest(), "puts the host on the other side"},
        SeatCase{"InTheHostsTakenSeat", [] { return sealedTicket(honestTicket(host(), "r7")); }, host(),
                 "seat is taken"}),
    [](const auto& info) { return info.param.name; });

// One outcome of the question about a seat. A refusal and a dead line have to end alike, with the
// guest dropped.
struct MastersWord {
    const char* name;
    /// Ends the room's question about the guest's seat.
    std::function<void(ScriptedHttp&)> answer;
    bool seats;
};

class SeatOnTheMastersWord : public RoomTest, public testing::WithParamInterface<MastersWord> {};

// The host is seated first by hand, then the guest is left waiting, so the test can look at the
// room both before and after the master's word.
TEST_P(SeatOnTheMastersWord, SeatsTheGuestOnlyWhenTheMasterSaysTheSeatIsTheirs) {
    open();
    // No ready answer: each question now stays open until the test answers it or fails it.
    http.answerAtOnce(k_Seat, std::nullopt);
    ann = &join(host());
    http.answer(k_Seat, R"({"code": 200})");
    exchange();
    bob = &join(guest());
    // Whatever it asks for meanwhile waits for the master's word.
    for (MatchPuppet* puppet : {ann, bob}) puppet->command(cPlayer::kCmdCmd_RequestChangeScene);
    exchange();
    const auto asked = http.sent(k_Seat);
    // The host's question came first, so the guest's is number 1. The check is fatal because the
    // next lines index it.
    ASSERT_THAT(asked, SizeIs(2));
    for (const auto& [name, value] : {std::pair("roomid", "r7"), std::pair("aid", "bob"), std::pair("side", "thief")}) {
        EXPECT_EQ(*asked[1].form.find(name), value) << name;
    }
    // The guest has asked for the scene too, but without a seat its request does not open the
    // gate.
    EXPECT_EQ(ann->scene(), "");
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "");

    GetParam().answer(http);
    exchange();
    EXPECT_EQ(bob->wasDropped(), !GetParam().seats);
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, GetParam().seats ? "bob" : "");
    EXPECT_EQ(ann->scene(), GetParam().seats ? "action_phase_map01" : "");
    const auto warnings = logged.take(platform::log::Level::Warning);
    if (GetParam().seats) {
        EXPECT_THAT(warnings, IsEmpty());
        return;
    }
    EXPECT_THAT(warnings, Contains(HasSubstr("has not given it that seat")));

    // The seat stays free for the guest whom the master sent instead.
    http.answerAtOnce(k_Seat, R"({"code": 200})");
    const PLAYER_DATA other{"cid", guest().m_SelectedTroops, ATTACKER, 2, "Cid", 40};
    MatchPuppet& next = join(other);
    next.command(cPlayer::kCmdCmd_RequestChangeScene);
    exchange();
    EXPECT_EQ(next.scene(), "action_phase_map01");
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "cid");
}

INSTANTIATE_TEST_SUITE_P(
    Room, SeatOnTheMastersWord,
    testing::Values(MastersWord{"Yes", [](ScriptedHttp& http) { http.answer(k_Seat, R"({"code": 200})"); }, true},
                    MastersWord{"No", [](ScriptedHttp& http) { http.answer(k_Seat, R"({"code": 201})"); }, false},
                    MastersWord{"NoAnswer", [](ScriptedHttp& http) { http.fail(k_Seat); }, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, AsksTheMasterOnceForEachConnectionAndForgetsOneThatLeaves) {
    open();
    http.answerAtOnce(k_Seat, std::nullopt);
    ann = &join(host());
    // The first introduction's question is still open, and a second one must not start another.
    ann->introduce(host());
    exchange();
    EXPECT_THAT(http.sent(k_Seat), SizeIs(1)) << "a second introduction asks nothing more";
    ann->leave();
    exchange();
    http.answer(k_Seat, R"({"code": 200})");
    exchange();
    EXPECT_EQ(room().f_Public_GetPlayerData(PROTECTOR).m_AliasID, "") << "nobody sits for a connection that has gone";

    // The same player on two connections at once: the master says yes to both, and the room seats the first.
    MatchPuppet& first = join(host());
    MatchPuppet& second = join(host());
    // Both questions were open at the same time, and answers go to them in the order they were
    // asked.
    http.answer(k_Seat, R"({"code": 200})");
    http.answer(k_Seat, R"({"code": 200})");
    exchange();
    EXPECT_FALSE(first.wasDropped());
    EXPECT_TRUE(second.wasDropped());
    EXPECT_THAT(logged.take(platform::log::Level::Warning), ElementsAre(HasSubstr("seat is taken")));
}

TEST_F(RoomTest, AGuestWhomTheMasterTurnsAwayAndWhoKeepsComingBackFillsNoLog) {
    open();
    // The master says no each time, and then cannot be reached each time: the log tells each once or a few times.
    constexpr int k_Times = 3 * platform::net::FaultLog::kLines;
    for (const bool isLineDead : {false, true}) {
        http.answerAtOnce(k_Seat, isLineDead ? std::nullopt : std::optional<std::string>(R"({"code": 201})"));
        for (int time = 0; time < k_Times; ++time) {
            MatchPuppet& moved = join(guest());
            if (isLineDead) http.fail(k_Seat);
            EXPECT_TRUE(exchangeUntil([&] { return moved.wasDropped(); })) << time;
            moved.leave();
        }
    }
    EXPECT_THAT(http.sent(k_Seat), SizeIs(2 * k_Times));
    // There are three times kLines refusals of each kind, so a log without a limit would go far
    // over two times kLines.
    EXPECT_THAT(logged.take(platform::log::Level::Warning), SizeIs(testing::Le(2 * platform::net::FaultLog::kLines)));
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "");
}

class GreetingAtFiveSeconds : public RoomTest, public testing::WithParamInterface<bool> {};

// Both greetings arrive just before the five seconds are up and are still unanswered when they
// pass.
TEST_P(GreetingAtFiveSeconds, IsWaitedForUntilTheMastersWordAndNoLonger) {
    const bool isHostsSeat = GetParam();
    open();
    http.answerAtOnce(k_Seat, std::nullopt);
    play(4.9);
    join(guest());
    ann = &join(host());
    play(0.2);
    // Goes to the guest, who asked first. With nobody seated yet, only the host's open question
    // keeps the room from closing.
    http.answer(k_Seat, R"({"code": 201})");
    play(0.1);
    EXPECT_THAT(http.sent("/inter/room/remove"), IsEmpty()) << "the host has come in time";

    http.answer(k_Seat, isHostsSeat ? R"({"code": 200})" : R"({"code": 201})");
    play(0.1);
    EXPECT_EQ(room().f_Public_GetPlayerData(PROTECTOR).m_AliasID, isHostsSeat ? "ann" : "");
    EXPECT_THAT(http.sent("/inter/room/remove"), SizeIs(isHostsSeat ? 0 : 1)) << "nobody sits, and nobody waits";
    logged.take(platform::log::Level::Warning);
}

INSTANTIATE_TEST_SUITE_P(Room, GreetingAtFiveSeconds, testing::Bool());

TEST_F(RoomTest, StrangersWhoKeepComingBackKeepNeitherPlayerOut) {
    open();
    // Thirty-one from one address, and forty-nine from as many others.
    std::vector<Gatecrasher> strangers;
    for (int number = 0; number < 31; ++number) strangers.emplace_back(room().port(), "127.0.0.2");
    for (int number = 0; number < 49; ++number)
        strangers.emplace_back(room().port(), fmt::format("127.0.1.{}", number + 1));
    // Returns false so that it can serve as a condition that never holds, which keeps the half
    // second below running to its end.
    const auto pumpStrangers = [&] {
        for (Gatecrasher& stranger : strangers) stranger.pump();
        return false;
    };
    playUntil(pumpStrangers, 0.5);

    // Not through join, which would wait with game time almost still and leave the strangers
    // unpumped.
    ann = &puppets.emplace_back(room().port(), sealedTicket(honestTicket(host(), "r7")));
    bob = &puppets.emplace_back(room().port(), sealedTicket(honestTicket(guest(), "r7")));
    std::set<MatchPuppet*> introduced;
    const bool started = playUntil(
        [&] {
            pumpStrangers();
            for (const auto& [puppet, player] : {std::pair(ann, host()), std::pair(bob, guest())}) {
                // The insertion succeeds only the first time, so each player is introduced once.
                // It comes after hasPlayer, or a puppet not yet ready would be marked as done.
                if (!puppet->hasPlayer() || !introduced.insert(puppet).second) continue;
                puppet->introduce(player);
                puppet->command(cPlayer::kCmdCmd_RequestChangeScene);
                puppet->command(cPlayer::kCmdCmd_RequestSpawnTrader);
            }
            return !bob->spawns("trader").empty();
        },
        8);
    EXPECT_TRUE(started);
    EXPECT_EQ(room().f_Public_GetPlayerData(PROTECTOR).m_AliasID, "ann");
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "bob");
    for (const Gatecrasher& stranger : strangers) {
        EXPECT_GT(stranger.tries, 1);
        EXPECT_EQ(stranger.timesLetIn, 0) << "none has a place, nor an answer, from " << stranger.from();
    }
    EXPECT_THAT(logged.take(platform::log::Level::Warning), IsEmpty()) << "nobody it let in did wrong";
}

TEST_F(RoomTest, KeepsOnlyWhatADeckMayHold) {
    open();
    PLAYER_DATA cheat = guest();
    // Two cards that do not exist, then levels above and below the allowed range, which come out
    // as 9 and 0.
    std::vector<CARD_LEVEL_DATA> cards{{{99, 0}, 1}, {{0, 5}, 1}, {C001_BIG_CROOD, 500}, {C002_MONKEY, -3}};
    // Ten more cards, numbered from zero: number 2 gives c003 and s003.
    for (int number = 2; number < 7; ++number) cards.insert(cards.end(), {{{number, 0}, 1}, {{number, 1}, 1}});
    cheat.m_SelectedTroops = deckText(cards);
    join(cheat);

    std::vector<std::string> deck;
    for (const CARD_TOTAL_DATA& card : f_Battle_RoomDeck(ATTACKER).f_Public_GetAllCards()) {
        deck.push_back(fmt::format("{} {}", card.m_CardID._name(), card.m_Level));
    }
    // Twelve of the fourteen exist, and the deck is full at seven, so all from s005 on are left
    // out.
    EXPECT_THAT(deck, ElementsAre("c001 9", "c002 0", "c003 1", "s003 1", "c004 1", "s004 1", "c005 1"));
}

TEST_F(RoomTest, TakesLevelsAndCardsFromTheTicketAndNeverFromThePlayersWord) {
    open();
    PLAYER_DATA cheat = host();
    cheat.m_PlayerLevel = 999999;
    cheat.m_PlayerRank = 999999;
    cheat.m_PlayerName = "Queen of the valley";
    cheat.m_SelectedTroops =
        deckText({{C017_POC_POM, 99}, {C016_EWE, 99}, {C015_BULBA, 99}, {C001_BIG_CROOD, 99}, {S003_HEAL, 0}});
    const SEAT_TICKET owned{"r7", PROTECTOR, "ann", 0, 40, {{C001_BIG_CROOD, 2}, {S003_HEAL, 1}, {C002_MONKEY, 5}},
                            "Ann"};
    const MatchPuppet& first = join(cheat, owned);
    const MatchPuppet& second = join(guest());

    EXPECT_EQ(cDataManager::Instance()->_traderUserLevel(), 0);
    // For each chosen card the lower level counts: c001 claims 99 and owns 2, so 2; s003 claims 0
    // and owns 1, so 0. Cards not owned fall out, and c002, owned but not chosen, is not added.
    // Level, name and rank are the ticket's.
    const PLAYER_DATA shown{"ann", deckText({{C001_BIG_CROOD, 2}, {S003_HEAL, 0}}), PROTECTOR, 0, "Ann", 40};
    // Each player's record goes out on their own object, which both clients have.
    EXPECT_THAT(first.heard<PLAYER_DATA>(cPlayer::kRpcRpc_SetPlayerData), ElementsAre(std::tuple(shown)));
    EXPECT_THAT(second.heard<PLAYER_DATA>(cPlayer::kRpcRpc_SetPlayerData), ElementsAre(std::tuple(guest())));
}

TEST_F(RoomTest, PassesOnNothingThatWouldSpoilTheOpponentsBattle) {
    open();
    PLAYER_DATA vandal = guest();
    join(host(), ticketWith([](SEAT_TICKET& ticket) { ticket.m_PlayerLevel = 999999; }, host()));
    // A byte that is not valid UTF-8. The alias sent on is the ticket's bob.
    vandal.m_AliasID = "b\xFF";
    // Even the master server's word on a name is made fit for the screen: no line breaks, no turning the text round,
    // nothing that hides or takes a place without showing.
    const MatchPuppet& second =
        join(vandal, ticketWith([](SEAT_TICKET& ticket) {
                 ticket.m_PlayerName =
                     "B\n\u202E\u0085\x7F\u2066\u200B\uFEFF\u2028\u3164\uE000\uFFFF" + std::string(1000, 'o');
             }));

    // A level of 999999 is held to the highest one there is, even though the ticket itself states
    // it.
    EXPECT_EQ(cDataManager::Instance()->_traderUserLevel(),
              cDataManager::Instance()->m_UserAccountManager._highestLevel());
    vandal.m_AliasID = "bob";
    // Only the visible letters are left, cut to 24 characters: the B and 23 of the thousand.
    vandal.m_PlayerName = "B" + std::string(23, 'o');
    EXPECT_THAT(second.heard<PLAYER_DATA>(cPlayer::kRpcRpc_SetPlayerData), ElementsAre(std::tuple(vandal)));
}

// What the master answers and which offers the host has heard, right after the answer and three
// seconds on. An empty answer means that the request fails.
struct BotCase {
    const char* name;
    std::string answer;
    bool opponentComes;
    std::vector<std::tuple<std::string, std::string>> atOnce, afterThreeSeconds;
};

class LoneHost : public RoomTest, public testing::WithParamInterface<BotCase> {};

TEST_P(LoneHost, IsOfferedABotAfterNineSeconds) {
    const BotCase& bot = GetParam();
    open();
    const MatchPuppet& lone = join(host());
    play(8.7);
    EXPECT_THAT(http.sent("/inter/record/reqbot"), IsEmpty());
    play(0.4);
    EXPECT_EQ(field("/inter/record/reqbot", "aid"), "ann");
    EXPECT_EQ(field("/inter/record/reqbot", "bottype"), "thief");

    bot.answer.empty() ? http.fail("/inter/record/reqbot") : http.answer("/inter/record/reqbot", bot.answer);
    play(0.1);
    EXPECT_EQ(bots(lone), bot.atOnce);
    if (bot.opponentComes) join(guest());
    play(3);
    EXPECT_EQ(bots(lone), bot.afterThreeSeconds);
}

// With a join_status of 1 the bot waits up to three seconds in case somebody joins; with 0 it is
// offered at once.
std::string botAnswer(const std::string& record, int joinStatus) {
    return Json::object({{"code", 200}, {"record_data", record}, {"botkey", "k"}, {"join_status", joinStatus}}).dump();
}

// A record of 40000 characters is too long to be sent on, and the host hears the same as when
// there is no bot.
INSTANTIATE_TEST_SUITE_P(
    Room, LoneHost,
    testing::Values(
        BotCase{"AtOnce", botAnswer("rec", 0), false, {{"rec", "k"}}, {{"rec", "k"}}},
        BotCase{"WhenNobodyJoinsAfterAll", botAnswer("rec", 1), false, {}, {{"rec", "k"}}},
        BotCase{"UnlessSomeoneJoins", botAnswer("rec", 1), true, {}, {}},
        BotCase{"OrToldThereIsNone", "", false, {{"null", "null"}}, {{"null", "null"}}},
        BotCase{
            "OrNoneThatFits", botAnswer(std::string(40000, 'A'), 0), false, {{"null", "null"}}, {{"null", "null"}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, AHostIsHandedNoBotWhileItsGuestWaitsForTheMastersWord) {
    open();
    const MatchPuppet& lone = join(host());
    play(9.1);
    ASSERT_THAT(http.sent("/inter/record/reqbot"), SizeIs(1));
    // The guest greets just as the room asks for a bot, and the master hears of the guest first: so it tells of
    // nobody on the way, and its yes to the guest reaches the room just after that answer.
    http.answerAtOnce(k_Seat, std::nullopt);
    join(guest());
    // Status 0 would hand the bot over at once, if the guest's open question did not hold it back.
    http.answer("/inter/record/reqbot", botAnswer("rec", 0));
    exchange();
    http.answer(k_Seat, R"({"code": 200})");
    play(3.5);
    EXPECT_THAT(bots(lone), IsEmpty());
    EXPECT_EQ(room().f_Public_GetPlayerData(ATTACKER).m_AliasID, "bob");
}

TEST_F(RoomTest, TheTraderComesWhenBothHaveAskedAndTheStartHasBeenShown) {
    open();
    ann = &join(host());
    ann->command(cPlayer::kCmdCmd_RequestSpawnTrader);  // Too early: it is held until the scene has changed.
    bob = &join(guest());
    ann->command(cPlayer::kCmdCmd_RequestSpawnTrader);
    ann->drop(C001_BIG_CROOD, Vec3(0));
    // Only the host has asked so far, and waiting longer must not start the battle for one.
    play(3);
    EXPECT_FALSE(ann->hasHeard(cPlayer::kRpcRpc_StartGame));

    bob->command(cPlayer::kCmdCmd_RequestSpawnTrader);
    // The trader comes between 2.4 and 2.7 seconds after the second request; the level and the
    // start are sent before it.
    play(2.4);
    EXPECT_THAT(bob->heard<int>(cPlayer::kRpcRpc_TraderLevel), ElementsAre(std::tuple(3)));
    EXPECT_TRUE(bob->hasHeard(cPlayer::kRpcRpc_StartGame));
    EXPECT_THAT(bob->spawns(), IsEmpty());
    play(0.3);
    EXPECT_THAT(ann->spawns("trader"), SizeIs(1));
}

TEST_F(RoomTest, ACheatFightsWithWhatItOwnsAtItsOwnLevels) {
    PLAYER_DATA cheat = guest();
    cheat.m_SelectedTroops = deckText({{C017_POC_POM, 99}, {C014_KONDRILL, 99}});
    ASSERT_NO_FATAL_FAILURE(startBattle(cheat, SEAT_TICKET{"r7", ATTACKER, "bob", 0, 90, {{C014_KONDRILL, 1}}}));
    bob->drop(C017_POC_POM, farAhead());
    bob->drop(C014_KONDRILL, farAhead());
    exchange();

    EXPECT_THAT(ann->spawns("c017"), IsEmpty());
    // One drop of this card brings three troops.
    ASSERT_THAT(ann->spawns("c014"), SizeIs(3));
    for (const auto& troop : ann->spawns("c014")) EXPECT_EQ(settingsOf(troop).m_CharacterLevel, 1);
}

TEST_F(RoomTest, ADropIsTheSendersAtTheSendersLevel) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    ann->drop(C001_BIG_CROOD, besideTrader());
    // Sent on its own, so that the host's troop is sure to be first in the list compared below.
    exchange();
    bob->drop(C001_BIG_CROOD, farAhead());
    bob->drop(C014_KONDRILL, farAhead());
    exchange();

    std::vector<std::pair<JOB_TYPE, int>> troops;
    for (const auto& troop : ann->spawns("c0")) {
        troops.emplace_back(settingsOf(troop).m_CharacterJobType, settingsOf(troop).m_CharacterLevel);
    }
    const std::pair member(ATTACKER, 2);
    EXPECT_THAT(troops, ElementsAre(std::pair(PROTECTOR, 1), std::pair(ATTACKER, 4), member, member, member));

    play(20);
    bob->drop(S001_STONE_RAIN, farAhead());
    exchange();
    ASSERT_THAT(ann->spawns("s001"), SizeIs(1));
    // The last byte is the card's level in the guest's deck, and the first marks the spell as the
    // thief side's.
    EXPECT_THAT(ann->spawns("s001")[0].state,
                ElementsAre(static_cast<int>(TAG_INDEX::ATTACKER_SPELL), 0, 1, 0, 0, 0, 5));
}

// A card or projectile whose name the room cannot spawn would otherwise show only in a battle that
// uses it.
TEST_F(RoomTest, CanSpawnEveryCardAndEveryProjectileByItsName) {
    open();
    std::vector<std::string> names;
    for (const auto& [card, info] : cDataManager::Instance()->m_CardManager.m_CardPropertiesInfoDictionary) {
        names.push_back(info.m_PrefabName);
    }
    for (const std::string& path : game.assets().list("templates")) {
        if (path.ends_with("_bullet.json")) names.push_back(platform::assetName(path));
    }
    for (const std::string& name : names) EXPECT_EQ(room().instantiateSpawnable(name)->name(), name);
}

TEST_F(RoomTest, RefusesEveryDropThatNoHonestClientSends) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    bob->drop(C002_MONKEY, farAhead());
    bob->drop({-1, 9}, farAhead());
    bob->drop(S001_STONE_RAIN, farAhead());
    // Too near the trader for the thief's side, then far off the map, then a place that is no
    // number.
    bob->drop(C001_BIG_CROOD, besideTrader());
    bob->drop(C001_BIG_CROOD, {900, 0, 0});
    bob->drop(C001_BIG_CROOD, {std::nanf(""), 0, 0});
    // Neither a free choice of object by name nor a command through the other player's object is
    // obeyed, and the host may not drop this far ahead of its trader.
    bob->command(cPlayer::kCmdCmd_RequestSpawnObject, std::string("trader"), farAhead());
    bob->commandOn(ann->playerId(), cPlayer::kCmdCmd_RequestSpawnCard, 0, CARD_TYPE::CHAR, besideTrader());
    ann->drop(C001_BIG_CROOD, farAhead());
    connect().drop(C001_BIG_CROOD, besideTrader());
    exchange();
    EXPECT_THAT(ann->spawns(), SizeIs(1)) << "only the trader";

    for (int i = 0; i < 30; ++i) bob->drop(C001_BIG_CROOD, farAhead());
    exchange();
    const int cost =
        cDataManager::Instance()->m_CardManager.f_Public_Common_GetCardPropertiesInfo(C001_BIG_CROOD).m_Cost;
    const auto spent = std::ssize(ann->spawns("c001")) * cost;
    // The refused drops above must not have cost anything: the guest still spends its starting
    // energy until too little is left for another card.
    EXPECT_GT(spent, cAPCostData::k_StartEnergy - cost);
    EXPECT_LE(spent, cAPCostData::k_MaxEnergy);
}

TEST_F(RoomTest, ChatCarriesTheSendersSideAndAKnownEmoticonAndDoesNotFlood) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    // -1 and 10 are unknown and 9 gets through; 0 is known but comes too soon after it. The side
    // sent along is false, and the one heard is the sender's.
    for (const int emoticon : {-1, 10, 9, 0})
        bob->command(cPlayer::kCmdCmd_RequestChat, EMOTICON_TYPE{emoticon}, PROTECTOR);
    exchange();
    EXPECT_THAT((ann->heard<EMOTICON_TYPE, JOB_TYPE>(cPlayer::kRpcRpc_Chat)),
                ElementsAre(std::tuple(EMOTICON_TYPE::C10_WORD6, ATTACKER)));
}

TEST_F(RoomTest, AConvertedMemberOfAGroupComesBackAlone) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    f_Unit_Spawn(C014_KONDRILL, farAhead(), f_Unit_SummonSettings(PROTECTOR, 2));
    exchange();
    EXPECT_THAT(ann->spawns("c014"), SizeIs(1));
}

TEST_F(RoomTest, AFloodNeitherFillsTheLogNorHoldsUpTheOpponent) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    // Each message is four zero bytes, so this one packet holds 5000 of them.
    bob->sendPacket(platform::net::Bytes(4 * 5000));  // Empty messages of no known type.
    ann->drop(C001_BIG_CROOD, besideTrader());
    ASSERT_TRUE(exchangeUntil([&] { return !ann->spawns("c001").empty(); }));
    // What the allowance still reads of a flood that goes on is faulty too.
    for (int packet = 0; packet < 40; ++packet) {
        bob->sendPacket(platform::net::Bytes(4 * 50));
        exchange();
    }

    const auto warnings = logged.take(platform::log::Level::Warning);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("sends too much")));
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("the rest are dropped unlogged")));
    EXPECT_LE(std::ssize(warnings), platform::net::FaultLog::kLines + 2);
}

constexpr const char* k_Quests = "/inter/quest/update";
constexpr const char* k_Reward = "/inter/reward/chest/request";
const std::string k_EggAnswer = R"({"code": 200, "chtid": 4, "chtkey": "egg", "duration": 180, "slot": 2,
    "winner": {"trophy_score": 120, "rank_point": 30}, "loser": {"trophy_score": 100, "rank_point": -20}})";
// The duration of 180 in the answer reaches the players as 10800, sixty times as much. Then come
// the slot and, for winner and loser in turn, the score and the points.
const Result k_PaidThief{ATTACKER, 4, "egg", 10800, 2, 120, 30, 100, -20};

TEST_F(RoomTest, TheEndSendsTheRecordAndTheQuestsThenAsksForTheRewardAndSendsItToBothPlayers) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    // One drop of three troops, which the record below counts as 3, while the host spends 0.
    bob->drop(C014_KONDRILL, farAhead());
    exchange();
    killTrader();

    EXPECT_EQ(field("/inter/record/save", "winner"), "thief");
    EXPECT_EQ(field("/inter/record/save", "rankid"), "2");
    EXPECT_EQ(field("/inter/record/save", "at_hdcount"), "3");
    EXPECT_EQ(field("/inter/record/save", "pt_cost"), "0");
    EXPECT_THAT(field(k_Quests, "achiev"), testing::StartsWith(R"([{"aid":"bob","achiev":[[0,1])"));
    EXPECT_EQ(field(k_Quests, "roomid"), "r7");
    EXPECT_THAT(http.sent(k_Reward), IsEmpty()) << "until the quests are counted";
    // The reward request goes out only after this answer, and the players hear no result until the
    // reward is answered too.
    http.answer(k_Quests, "{}");
    exchange();
    EXPECT_EQ(field(k_Reward, "winner"), "thief");
    EXPECT_EQ(field(k_Reward, "roomid"), "r7");

    http.answer(k_Reward, k_EggAnswer);
    exchange();
    EXPECT_THAT(results(*ann), ElementsAre(k_PaidThief));
    EXPECT_EQ(results(*bob), results(*ann));
    EXPECT_EQ(game.clock().scale(), 1);
}

// The second value of the result tells the outcome: an egg's number, -1 when there is no free
// nest, or -2 when no egg can be given.
struct EggCase {
    const char* name;
    std::string answer;
    int egg;
};

class RewardAnswer : public RoomTest, public testing::WithParamInterface<EggCase> {};

TEST_P(RewardAnswer, GivesTheWinnerItsEggOrSaysWhyNot) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    killTrader();
    http.answer(k_Quests, "{}");
    exchange();
    http.answer(k_Reward, GetParam().answer);
    exchange();
    ASSERT_THAT(results(*bob), SizeIs(1));
    EXPECT_EQ(std::get<1>(results(*bob)[0]), GetParam().egg);
}

// Of these codes only 2305 counts as full nests. The other refusals, an empty answer and a key too
// long to send on become -2.
INSTANTIATE_TEST_SUITE_P(
    Room, RewardAnswer,
    testing::Values(EggCase{"AnEgg", k_EggAnswer, 4},
                    EggCase{"NestsFull", R"({"code": 2305, "slot": 0, "winner": {"trophy_score": 120}})", -1},
                    EggCase{"SeatsRefused", R"({"code": 203})", -2}, EggCase{"NoSuchMatch", R"({"code": 201})", -2},
                    EggCase{"MastersFault", R"({"code": 999})", -2}, EggCase{"EmptyAsAfterAFailedLastTry", "", -2},
                    EggCase{"AnEggNoMessageCanCarry",
                            R"({"code": 200, "chtid": 4, "chtkey": ")" + std::string(40000, 'k') + R"(", "slot": 2})",
                            -2}),
    [](const auto& info) { return info.param.name; });

/// Each sending of a request names it by its id.
std::set<std::string> requestIDs(const std::vector<platform::http::Request>& requests) {
    // Takes the id from "?rid=" to the end of the address, so resends of one request fall together
    // in the set. A request without an id would make substr throw.
    std::set<std::string> ids;
    for (const platform::http::Request& request : requests) ids.insert(request.url.substr(request.url.find("?rid=")));
    return ids;
}

TEST_F(RoomTest, SendsTheQuestsAndTheRewardAgainUntilTheMasterIsBackAndSoIsPaidOnce) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    killTrader();
    // True as soon as the path has been asked that many times, false if the seconds run out first.
    const auto sends = [&](const std::string& path, std::size_t count, double seconds) {
        return playUntil([&] { return http.sent(path).size() == count; }, seconds);
    };

    // The master is down, then too swamped to answer in the second try's eight seconds, then back, and then down
    // again for the reward's first try.
    http.fail(k_Quests);
    // A failed try is repeated within 1.5 seconds. The second stays unanswered, and the third
    // comes between 7.5 and 11 seconds after it.
    EXPECT_TRUE(sends(k_Quests, 2, 1.5));
    EXPECT_FALSE(sends(k_Quests, 3, 7.5)) << "the second try is given time to be answered";
    EXPECT_TRUE(sends(k_Quests, 3, 3.5));
    http.answer(k_Quests, "{}");
    EXPECT_TRUE(sends(k_Reward, 1, 0.5));
    http.fail(k_Reward);
    EXPECT_TRUE(sends(k_Reward, 2, 1.5));
    EXPECT_THAT(results(*ann), IsEmpty());
    http.answer(k_Reward, k_EggAnswer);
    exchange();

    EXPECT_THAT(requestIDs(http.sent(k_Quests)), SizeIs(1));
    EXPECT_THAT(requestIDs(http.sent(k_Reward)), SizeIs(1)) << "one request, however often it goes out";
    EXPECT_THAT(results(*ann), ElementsAre(k_PaidThief));
    EXPECT_EQ(results(*bob), results(*ann));
    play(30);
    EXPECT_THAT(http.sent(k_Reward), SizeIs(2));
}

TEST_F(RoomTest, ABattleThatIsOverIsPaidAndItsQuestsCountedAfterItsPlayersHaveGone) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    killTrader();
    ann->leave();
    bob->leave();
    play(1);
    EXPECT_THAT(http.sent("/inter/room/remove"), IsEmpty()) << "the quests are still on their way";
    http.answer(k_Quests, "{}");
    play(1);
    EXPECT_THAT(http.sent("/inter/room/remove"), IsEmpty()) << "the reward is still on its way";
    http.answer(k_Reward, k_EggAnswer);
    exchange();
    EXPECT_THAT(http.sent("/inter/room/remove"), SizeIs(1));
}

/// A battle's end, and how long the master takes to answer its quest report and its reward request.
struct EndCase {
    const char* name;
    double endsAt;
    double masterTakes;
};

class BattleEnd : public RoomTest, public testing::WithParamInterface<EndCase> {
protected:
    /// Holds the trader up so that the battle ends when the test says.
    void endAt(double time) {
        ASSERT_NO_FATAL_FAILURE(startBattle());
        GS_ActionPhase::Instance()->m_TraderController->m_MoveSpeed = 0;
        // Starting the battle has used up some time already, so only the rest is played.
        play(time - game.clock().now());
        killTrader();
    }
    // Fails the test if the room has not closed within 200 seconds, and returns the time at which
    // it told the master.
    double closesAt() {
        EXPECT_TRUE(playUntil([&] { return !http.sent("/inter/room/remove").empty(); }, 200));
        return game.clock().now();
    }
};

TEST_P(BattleEnd, PaysTheWinnerOnceWithItsEggWhereverTheBattleEnds) {
    const EndCase& end = GetParam();
    ASSERT_NO_FATAL_FAILURE(endAt(end.endsAt));
    play(end.masterTakes);
    http.answer(k_Quests, "{}");
    exchange();
    http.answer(k_Reward, k_EggAnswer);
    exchange();

    EXPECT_THAT(results(*ann), ElementsAre(k_PaidThief));
    EXPECT_EQ(results(*bob), results(*ann));
    const double paidAt = game.clock().now();
    // The room closes at its usual time or, if later, once the players have had time to read the
    // result. A battle that ends at 179.8 with a master that takes 3.5 is paid at about 183.3, so
    // there the second one counts.
    EXPECT_NEAR(closesAt(),
                std::max<double>(cNetworkGameServerController::m_TimeAutoDisconnect,
                                 paidAt + cNetworkGameServerController::k_SecondsToReadALateResult),
                0.2);
    EXPECT_THAT(http.sent(k_Reward), SizeIs(1));
    EXPECT_TRUE(playUntil([&] { return game.hasQuit(); }, 20));
}

TEST_P(BattleEnd, GivesAMasterThatNeverAnswersTheSameTimeWhereverTheBattleEnds) {
    const EndCase& end = GetParam();
    ASSERT_NO_FATAL_FAILURE(endAt(end.endsAt));
    http.answer(k_Quests, "{}");

    EXPECT_TRUE(playUntil([&] { return ann->hasHeard(cPlayer::kRpcRpc_EndGame); }, 60));
    // Counted from the battle's end, so a late end does not shorten the master's time.
    const double lastCall = end.endsAt + cNetworkGameServerController::k_TimeToBePaid;
    EXPECT_NEAR(game.clock().now(), lastCall, 0.2);
    // Still names the winner, but with no egg and no gain: 90 and 120 are the players' scores as
    // they came in.
    EXPECT_THAT(results(*bob), ElementsAre(Result(ATTACKER, -2, "none", 0, 0, 90, 0, 120, 0)));
    const std::vector<platform::http::Request> tries = http.sent(k_Reward);
    EXPECT_LT(tries.size(), 6U) << "each try waits longer than the one before";
    EXPECT_THAT(requestIDs(tries), SizeIs(1));

    EXPECT_NEAR(closesAt(),
                std::max<double>(cNetworkGameServerController::m_TimeAutoDisconnect,
                                 lastCall + cNetworkGameServerController::k_SecondsToReadALateResult),
                0.2);
    EXPECT_THAT(http.sent(k_Reward), SizeIs(tries.size())) << "nothing is paid behind the players' backs";
}

INSTANTIATE_TEST_SUITE_P(Room, BattleEnd,
                         testing::Values(EndCase{"Early", 60, 3.5}, EndCase{"JustBeforeTheLastFiveSeconds", 174.7, 0.4},
                                         EndCase{"TwoSecondsBeforeTheClose", 178, 0.4},
                                         EndCase{"AtTheLastMoment", 179.8, 3.5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RoomTest, OutlastsALeaverAndTellsTheMasterWhoHasGone) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    bob->leave();
    // The host plays on alone and the trader gets through, so the trade side wins.
    ASSERT_TRUE(playUntil([&] { return !http.sent(k_Quests).empty(); }, 170));
    http.answer(k_Quests, "{}");
    exchange();
    EXPECT_EQ(field(k_Reward, "th_dconnect"), "1");
    EXPECT_EQ(field(k_Reward, "td_dconnect"), "0");
    EXPECT_EQ(field(k_Reward, "winner"), "trade");
}

TEST_F(RoomTest, ABattleStillOnAfterThreeMinutesIsCutOff) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    // A trader that stands still never reaches the end, so only the time limit can end the battle.
    GS_ActionPhase::Instance()->m_TraderController->m_MoveSpeed = 0;
    EXPECT_TRUE(playUntil([&] { return !http.sent("/inter/room/remove").empty(); }, 200));
    EXPECT_NEAR(game.clock().now(), cNetworkGameServerController::m_TimeAutoDisconnect, 0.2);
    killTrader();
    EXPECT_THAT(http.sent(k_Reward), IsEmpty()) << "a battle that the room no longer holds pays nobody";
    EXPECT_THAT(http.sent(k_Quests), IsEmpty());
    EXPECT_TRUE(playUntil([&] { return game.hasQuit(); }, 20));
}

}  // namespace
}  // namespace duskwend
