/*
 * Tests how the master pairs players, runs the rooms they play in, and counts and pays their
 * matches. A search answer gives a port, by which the test finds the note that the room's process
 * left, and from it the room's id. With that id the test plays the room's part: it reports who
 * came, what was counted and who won. Whether a player has come to a room, or only been sent
 * there, decides most of what happens when that player searches again.
 */
#include <signal.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "master/master_fixture.h"
#include "platform/crypto/sealed_text.h"

namespace master {
namespace {

class Matches : public MasterTest {
protected:
    // A room as its own note describes it: process number, password, and then the command line it
    // was started with.
    struct StartedRoom {
        pid_t process;
        std::string password;
        std::vector<std::string> arguments;

        // The arguments begin with "--room" and the id, so the id is the second word. If the note
        // was missing or empty, at() throws here.
        const std::string& id() const { return arguments.at(1); }
        // Signal 0 delivers nothing and only asks whether the process is there. A process that has
        // ended still counts until its parent has collected it, so a false answer means that the
        // master has done both.
        bool exists() const { return kill(process, 0) == 0; }
    };

    Matches() {
        config.maxRooms = 2;
        // The rooms are processes of this test's own executable. The variable names the folder in
        // which roomOf looks for their notes, and it must be overwritten for each test because
        // each has a folder of its own.
        config.roomProgram = std::filesystem::read_symlink("/proc/self/exe");
        setenv("STAND_IN_ROOM_FOLDER", config.dataFolder.c_str(), 1);
    }

    StartedRoom roomOf(const Json& searchAnswer) {
        // The file is named after the room's port. The words after the first two are the
        // arguments, split at white space.
        std::ifstream note(config.dataFolder / std::to_string(searchAnswer["port"].asInt()));
        StartedRoom room{};
        note >> room.process >> room.password;
        room.arguments.assign(std::istream_iterator<std::string>(note), {});
        return room;
    }

    /// What the search answer's seat ticket says, if it opens with the password that the rooms are given.
    static Json ticketOf(const Json& searchAnswer) {
        const auto payload = platform::openSealedText(kPassword, "duskwend-seat", searchAnswer["ticket"].asString());
        EXPECT_TRUE(payload.has_value()) << searchAnswer.dump();
        return Json::parse(payload.value_or(""));
    }
    /// The answers lead to the same room; each has its own seat there.
    static void expectSameRoom(const Json& answer, const Json& other) {
        for (const char* member : {"code", "ip", "port", "map"}) EXPECT_EQ(answer[member], other[member]) << member;
    }

    /// The room asks whether it may seat the player on that side, as it does before it seats anybody.
    int seat(const std::string& room, const Player& player, const char* side) {
        // A 200 does more than permit: from then on the master takes the player to have come,
        // which changes what a later search by either player does to the room.
        return codeOf(report("/inter/room/seat", {{"roomid", room}, {"aid", player.alias}, {"side", side}}));
    }
    /// Both come to the room that `startMatch` gave them, so that their battle may begin.
    void bothCome(const std::string& room, const Player& trader, const Player& thief) {
        EXPECT_EQ(seat(room, trader, "trade"), 200);
        EXPECT_EQ(seat(room, thief, "thief"), 200);
    }

    /// Pairs the two players and returns their room's id.
    std::string startMatch(Player& trader, Player& thief) {
        // The trader asks first and so becomes the host, the thief the guest. No room of a waiting
        // thief may be open, or the trader would be sent there instead.
        const Json answer = ask(trader, "/room/trade/search");
        expectSameRoom(ask(thief, "/room/thief/search"), answer);
        return roomOf(answer).id();
    }
    /// The reward request of a room that seated the two players of `startMatch`.
    static Form resultOf(const std::string& room, const char* winner, const Player& trader, const Player& thief) {
        // The winner is named by side, and the map is the one on which a new account's room is
        // opened.
        return {{"winner", winner},
                {"mapid", "1"},
                {"roomid", room},
                {"trade_aid", trader.alias},
                {"thief_aid", thief.alias}};
    }
};

TEST_F(Matches, ASearchStartsARoomWhichOnlyTheOppositeSideJoins) {
    Player host = newPlayer("a"), sameSide = newPlayer("b"), guest = newPlayer("c"), late = newPlayer("d");
    edit(host, [&](Account& account) {
        // Exactly the first threshold already counts as reached: the room below is started with
        // rank 1 and on map 2, while new accounts play on map 1.
        account.trophies = tables.rankThresholds[0];
        account.level = 4;
        account.name = "Ann of the ford";
        account.cards[{CardKind::Troop, 1}].level = 3;
        account.cards[{CardKind::Spell, 2}].copies = 5;
    });

    const Json answer = ask(host, "/room/thief/search");
    const StartedRoom room = roomOf(answer);
    EXPECT_EQ(answer["ip"].asString(), "127.0.0.1");
    EXPECT_EQ(room.password, kPassword);
    EXPECT_THAT(room.arguments,
                testing::ElementsAre("--room", testing::_, "--port", std::to_string(answer["port"].asInt()), "--side",
                                     "thief", "--map", "2", "--host", host.alias, "--rank", "1"));

    // Every card of a new account's kit, and the two changed here.
    EXPECT_EQ(
        ticketOf(answer),
        Json::parse(fmt::format(R"({{"room": "{}", "side": "thief", "aid": "{}", "name": "Ann of the ford", "level": 4,
        "rank": {}, "cards": [[0, 0, 0], [0, 1, 3], [0, 2, 0], [0, 3, 0], [0, 4, 0], [0, 5, 0], [1, 0, 0], [1, 2, 0]]}})",
                                room.id(), host.alias, tables.rankThresholds[0])));

    // A second thief cannot join a thief's room, so this search starts another one, on map 1.
    const Json second = ask(sameSide, "/room/thief/search");
    EXPECT_NE(second["port"], answer["port"]);
    EXPECT_EQ(send("/inter/count/search", {}, Port::Internal)["count"].asInt(), 2);
    const Json seated = ask(guest, "/room/trade/search");
    expectSameRoom(seated, second);  // A room on the guest's own map comes first.
    EXPECT_EQ(ticketOf(seated)["room"], ticketOf(second)["room"]);
    EXPECT_EQ(ticketOf(seated)["side"], "trade") << "the guest's own seat";
    EXPECT_EQ(ticketOf(seated)["aid"], guest.alias);
    // Each seat's connect code, as the room works it out for itself.
    const std::string secondRoom = ticketOf(second)["room"].asString();
    for (const auto& [seat, side] : {std::pair(&second, "thief"), std::pair(&seated, "trade")}) {
        const std::uint32_t code = platform::sealNumber(kPassword, "duskwend-connect", secondRoom + "\n" + side);
        // The code is sent as eight hexadecimal digits with leading zeros, so 0xabc would read
        // 00000abc.
        EXPECT_EQ((*seat)["connect_code"].asString(), fmt::format("{:08x}", code)) << side;
    }
    // Only the room on map 2 still waits, so a guest from map 1 is sent there rather than left
    // without an opponent.
    expectSameRoom(ask(late, "/room/trade/search"), answer);
    Player third = newPlayer("e");
    EXPECT_EQ(codeOf(ask(third, "/room/trade/search")), 2002) << "both rooms are full, and there may be no third";

    restart();
    // There is no reaping in between: the old master must end its rooms and collect their
    // processes before it is gone.
    EXPECT_FALSE(room.exists());
}

TEST_F(Matches, ARoomIsToldWhereToListenAndIsFoundThere) {
    Player player = newPlayer();
    for (const char* address : {"127.0.0.2", "0.0.0.0"}) {
        restart();
        config.roomListenAddress = address;
        // A master that looked for the room at an address where it does not listen would take it
        // for one that never came up, and would answer 2002 with a bot.
        EXPECT_EQ(codeOf(ask(player, "/room/trade/search")), 200) << address;
    }
}

TEST_F(Matches, NobodyIsSentToAHostWhoIsNoLongerWaiting) {
    config.maxRooms = 20;
    Player host = newPlayer("a"), guest = newPlayer("b");
    // The four ways are silence, a bot request by the host, the room's removal, and a bot request
    // by the room. In each round the guest must be given another port than the host's.
    const std::function<void(const std::string&)> waysToLeave[] = {
        [&](const std::string&) { now += 4; },
        [&](const std::string&) {
            ask(host, "/auth/battle/reqbot", {{"bottype", "trade"}});
        },
        [&](const std::string& id) {
            report("/inter/room/remove", {{"roomid", id}});
        },
        [&](const std::string& id) {
            report("/inter/record/reqbot", {{"aid", host.alias}, {"bottype", "thief"}, {"roomid", id}});
        },
    };
    for (const auto& leave : waysToLeave) {
        const Json answer = ask(host, "/room/trade/search");
        leave(roomOf(answer).id());
        EXPECT_NE(ask(guest, "/room/thief/search")["port"], answer["port"]);
        // The guest has just opened a thief's room of its own. It must stop waiting too, or the
        // next round's host would be sent to it as a trader.
        now += 4;
    }

    // A host who came to their room and then searches again is at once a host who waits.
    const Json own = ask(host, "/room/trade/search");
    report("/inter/room/reset/connect", {{"roomid", roomOf(own).id()}});
    // The host's first room waits for a thief, which is just what the host now searches as, so
    // only the rule against playing oneself keeps them apart.
    const Json waiting = ask(host, "/room/thief/search");
    EXPECT_NE(ticketOf(waiting)["room"], ticketOf(own)["room"]) << "nobody plays against themselves";
    report("/inter/room/reset/connect", {{"roomid", roomOf(waiting).id()}});
    // Twice the time that ends the wait of a host who never came. The report above tells the
    // master that this one did, so the room still waits.
    now += 8;
    expectSameRoom(ask(guest, "/room/trade/search"), waiting);
    const Json bot =
        report("/inter/record/reqbot", {{"aid", host.alias}, {"bottype", "trade"}, {"roomid", roomOf(waiting).id()}});
    // The host gets a bot although a guest has already been sent to the room, because that guest
    // has not come.
    EXPECT_EQ(bot["join_status"].asInt(), 1);
    EXPECT_EQ(bot["record_data"].asString(), recordOf(1, static_cast<int>(Side::Trade)));
}

TEST_F(Matches, RoomsThatEndOrOverstayAreReapedAndMakeWay) {
    Player player = newPlayer("a"), other = newPlayer("b"), third = newPlayer("c");
    // Both search on the same side, so they cannot be paired and take up both of the allowed
    // rooms.
    const StartedRoom crashed = roomOf(ask(player, "/room/trade/search"));
    const StartedRoom stuck = roomOf(ask(other, "/room/trade/search"));
    // Without a note the process number would be 0, and kill would then strike the test's own
    // process group.
    ASSERT_GT(crashed.process, 0);
    kill(crashed.process, SIGKILL);
    // The kill takes effect in its own time, and the process stays visible until reapRooms has
    // collected it, so this tries for about ten seconds at most.
    for (int tries = 0; tries < 1000 && crashed.exists(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        master().reapRooms();
    }
    EXPECT_FALSE(crashed.exists());
    EXPECT_TRUE(stuck.exists());
    // With the stuck room still running, this 200 shows that the crashed one has freed its place;
    // otherwise the answer would be 2002.
    EXPECT_EQ(codeOf(ask(third, "/room/trade/search")), 200);

    // The stuck room's process is alive and well, so it is its age alone that makes reapRooms end
    // it.
    now += 200;
    master().reapRooms();
    EXPECT_FALSE(stuck.exists());
}

TEST_F(Matches, AnAccountThatSearchesAgainAndAgainHoldsOneRoomAndLeavesTheRestToOthers) {
    Player flooder = newPlayer("a"), host = newPlayer("b"), guest = newPlayer("c"), closer = newPlayer("d");
    std::vector<StartedRoom> rooms;
    for (int search = 0; search < 12; ++search) {
        now += 0.01;
        // Searches 2, 5, 8 and 11 ask for a bot instead, which leaves eight of the twelve that
        // open a room.
        const char* const path = search % 3 == 2 ? "/auth/battle/reqbot" : "/room/trade/search";
        const Json answer = ask(flooder, path, {{"bottype", "trade"}});
        // A bot answer has no port, and so no note to read.
        if (codeOf(answer) == 200 && answer.has("port")) rooms.push_back(roomOf(answer));
        // The room before is gone as soon as the answer comes, and a bot request gives up the latest too.
        for (std::size_t older = 0; older + 1 < rooms.size(); ++older) EXPECT_FALSE(rooms[older].exists()) << search;
        // The second character tells the two paths apart: after "/room..." one room is counted,
        // after "/auth..." none.
        ASSERT_EQ(send("/inter/count/search", {}, Port::Internal)["count"].asInt(), path[1] == 'r' ? 1 : 0) << search;
    }
    EXPECT_EQ(rooms.size(), 8);

    // Two rooms at most: the flooder's latest and one that has been removed take none of an honest pair's.
    report("/inter/room/remove", {{"roomid", roomOf(ask(closer, "/room/trade/search")).id()}});
    const Json hosted = ask(host, "/room/trade/search");
    ASSERT_EQ(codeOf(hosted), 200);
    report("/inter/room/reset/connect", {{"roomid", roomOf(hosted).id()}});
    // The flooder searches on the host's side, so it can only exchange its own room for another.
    // Of the two rooms that then wait, the guest must be sent to the host's.
    ask(flooder, "/room/trade/search");
    now += 1;
    ask(flooder, "/room/trade/search");
    expectSameRoom(ask(guest, "/room/thief/search"), hosted);
    EXPECT_TRUE(roomOf(hosted).exists());
}

TEST_F(Matches, AGuestWhoMovesOnBeforeComingGivesItsSeatToAnother) {
    config.maxRooms = 4;
    Player host = newPlayer("a"), flooder = newPlayer("b"), guest = newPlayer("c");
    const Json hosted = ask(host, "/room/trade/search");
    const std::string room = roomOf(hosted).id();
    // Reports that the host has come, so the room goes on waiting after the flooder gives up the
    // seat.
    report("/inter/room/reset/connect", {{"roomid", room}});
    expectSameRoom(ask(flooder, "/room/thief/search"), hosted);
    // The flooder was sent to the host's room but never reported there. By searching again it
    // gives the seat back, and it is not sent to the same host a second time.
    const Json own = ask(flooder, "/room/thief/search");
    EXPECT_NE(ticketOf(own)["room"].asString(), room) << "the host's room waits again, and the flooder opens its own";

    now += 1;
    const Json seated = ask(guest, "/room/thief/search");
    expectSameRoom(seated, hosted);
    EXPECT_EQ(ticketOf(seated)["aid"], guest.alias);
    // The host's match is now with the guest who took the seat.
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "trade", host, flooder))), 203);
    EXPECT_THAT(log.take(platform::log::Level::Warning), testing::ElementsAre(testing::HasSubstr("Paid nobody")));
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "trade", host, guest))), 200);
}

TEST_F(Matches, ASeatStaysWithTheGuestWhomTheRoomHasSeated) {
    config.maxRooms = 4;
    Player host = newPlayer("a"), first = newPlayer("b"), next = newPlayer("c");
    const Json hosted = ask(host, "/room/trade/search");
    const std::string room = roomOf(hosted).id();
    ASSERT_EQ(seat(room, host, "trade"), 200);
    expectSameRoom(ask(first, "/room/thief/search"), hosted);
    // The guest comes at once on its answer, and searches again a moment later.
    EXPECT_EQ(seat(room, first, "thief"), 200);
    // Even this short a time after being seated, the guest's new search must not free the seat.
    now += 0.03;
    EXPECT_NE(ticketOf(ask(first, "/room/thief/search"))["room"].asString(), room);

    // So the seat is the first guest's for good: nobody else is sent to it, nor let in with it.
    EXPECT_NE(ticketOf(ask(next, "/room/thief/search"))["room"].asString(), room);
    EXPECT_EQ(seat(room, next, "thief"), 201);
    EXPECT_EQ(seat(room, first, "thief"), 201) << "nor the first guest again, now that it has another seat";
    // The first guest has a new room by now, yet reaping must leave this one alone, since its
    // battle may still be going on.
    master().reapRooms();
    EXPECT_TRUE(roomOf(hosted).exists());
    // The battle that the two played is theirs, and paid once.
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "trade", host, next))), 203);
    EXPECT_THAT(log.take(platform::log::Level::Warning), testing::ElementsAre(testing::HasSubstr("Paid nobody")));
    const Json paid = report("/inter/reward/chest/request", resultOf(room, "trade", host, first));
    EXPECT_EQ(codeOf(paid), 200);
    EXPECT_GT(stateOf(host)["trophy_score"].asInt(), 0);
    // A room that never received its answer may ask again and gets the same answer, without a
    // second payment.
    EXPECT_EQ(report("/inter/reward/chest/request", resultOf(room, "trade", host, first)), paid);
}

TEST_F(Matches, ASeatThatItsGuestGaveUpBeforeTheRoomAskedGoesToAnother) {
    config.maxRooms = 4;
    Player host = newPlayer("a"), first = newPlayer("b"), next = newPlayer("c");
    const Json hosted = ask(host, "/room/trade/search");
    const std::string room = roomOf(hosted).id();
    expectSameRoom(ask(first, "/room/thief/search"), hosted);
    // Unlike in the test before, the guest searches again before the room has asked about it, so
    // the seat is free again.
    ask(first, "/room/thief/search");
    // The first guest's greeting reaches the room only now, after it has moved on: it cannot come any more.
    EXPECT_EQ(seat(room, first, "thief"), 201);
    const Json seated = ask(next, "/room/thief/search");
    expectSameRoom(seated, hosted);
    // The late guest is refused both while the seat is empty and now that it is promised to
    // another.
    EXPECT_EQ(seat(room, first, "thief"), 201);
    EXPECT_EQ(seat(room, next, "thief"), 200);
    // The guest was seated before the host here; the match is paid all the same.
    EXPECT_EQ(seat(room, host, "trade"), 200);
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "trade", host, first))), 203);
    EXPECT_THAT(log.take(platform::log::Level::Warning), testing::ElementsAre(testing::HasSubstr("Paid nobody")));
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "trade", host, next))), 200);
}

TEST_F(Matches, TheRoomSeatsNobodyButThoseWhomTheMasterSentToEachSeat) {
    Player host = newPlayer("a"), guest = newPlayer("b"), stranger = newPlayer("c");
    const std::string room = startMatch(host, guest);
    // All four players and sides are well formed, so the refusal is 201. The cases further down
    // that lack a value or the password give 203.
    const std::tuple<const Player*, const char*, const char*> strangers[]{
        {&stranger, "thief", "a stranger in the guest's seat"},
        {&stranger, "trade", "a stranger in the host's seat"},
        {&guest, "trade", "the guest in the host's seat"},
        {&host, "thief", "the host in the guest's seat"}};
    for (const auto& [player, side, who] : strangers) EXPECT_EQ(seat(room, *player, side), 201) << who;
    // Holds no password, because it is sent directly instead of through report, which would add
    // one.
    const Form guestsSeat{{"roomid", room}, {"aid", guest.alias}, {"side", "thief"}};
    EXPECT_EQ(codeOf(report("/inter/room/seat", {{"roomid", room}, {"aid", ""}, {"side", "thief"}})), 203);
    EXPECT_EQ(codeOf(report("/inter/room/seat", {{"roomid", "elsewhere"}, {"aid", guest.alias}, {"side", "thief"}})),
              201);
    EXPECT_EQ(codeOf(send("/inter/room/seat", guestsSeat, Port::Internal)), 203) << "without the password";
    // The players' port gives no answer at all for this path, not even an error code.
    EXPECT_TRUE(send("/inter/room/seat", guestsSeat, Port::Client).isNull()) << "nor from the players' port";

    // A host who has moved on does not come back to the room that plays on for their guest.
    EXPECT_EQ(seat(room, guest, "thief"), 200);
    // The guest has come, so the room stays open when the host searches again, but the host's own
    // seat there is lost.
    ask(host, "/room/trade/search");
    EXPECT_EQ(seat(room, host, "trade"), 201);
    report("/inter/room/remove", {{"roomid", room}});
    EXPECT_EQ(seat(room, guest, "thief"), 201) << "a room that is closing seats nobody";
}

TEST_F(Matches, APlayerWhoLeavesSomebodyWithoutAnOpponentIsPairedWithNobodyForAWhile) {
    config.maxRooms = 6;
    Player flooder = newPlayer("a"), host = newPlayer("b"), guest = newPlayer("c");
    // A host who gives up a room that guests are sent to, without having come to it, is restless.
    ask(flooder, "/room/thief/search");
    const Json offered = ask(flooder, "/room/thief/search");
    // The guest would fit the offered room, but is given one of its own because the flooder is
    // restless.
    EXPECT_NE(ticketOf(ask(guest, "/room/trade/search"))["room"], ticketOf(offered)["room"]);
    // One who came to their room, or whose room no longer waits for them, takes nothing from anybody by leaving it.
    now += 10;
    const Json came = ask(flooder, "/room/thief/search");
    EXPECT_EQ(seat(roomOf(came).id(), flooder, "thief"), 200);
    // The flooder had come to its room and nobody else had been sent there, so leaving it costs
    // nothing, and the guest is paired with it at once.
    const Json alone = ask(flooder, "/room/thief/search");
    expectSameRoom(ask(guest, "/room/trade/search"), alone);

    // A host who leaves a guest who has come, however long after, is restless.
    bothCome(roomOf(alone).id(), guest, flooder);
    now += 3;
    const Json flooders = ask(flooder, "/room/thief/search");
    EXPECT_TRUE(roomOf(alone).exists()) << "it plays on for the guest";
    // Neither is a host sent to the flooder's room as its guest, nor the flooder to a host's.
    const Json hosted = ask(host, "/room/trade/search");
    EXPECT_NE(ticketOf(hosted)["room"], ticketOf(flooders)["room"]);
    // The host comes to the room, so that it still waits after the ten seconds below.
    EXPECT_EQ(seat(roomOf(hosted).id(), host, "trade"), 200);
    EXPECT_NE(ticketOf(ask(flooder, "/room/thief/search"))["room"], ticketOf(hosted)["room"]);

    // The flooder's restlessness is over after these ten seconds, and the same search that was
    // just kept away from the host's room now leads there.
    now += 10;
    expectSameRoom(ask(flooder, "/room/thief/search"), hosted);
}

TEST_F(Matches, ThePlayerWhomTheOtherLeftFirstIsNotRestlessWhenTheyGiveUpToo) {
    config.maxRooms = 6;
    // The other came, and then searched again, and left this one alone in a room that no opponent will come to.
    for (const bool hostLeavesFirst : {false, true}) {
        // A new master has neither the rooms nor the restless players of the round before. The
        // accounts are the same ones, found again by their devices.
        restart();
        Player host = newPlayer("a"), guest = newPlayer("b"), nextHost = newPlayer("c"), nextGuest = newPlayer("d");
        const std::string room = startMatch(host, guest);
        bothCome(room, host, guest);
        Player& leaver = hostLeavesFirst ? host : guest;
        Player& victim = hostLeavesFirst ? guest : host;
        // The leaver searches on its old side and opens a new room, which fits the victim. As the
        // leaver is restless, the victim must not be sent there.
        ask(leaver, hostLeavesFirst ? "/room/trade/search" : "/room/thief/search");

        // The one left behind gives up waiting, and is paired at once, as host or as guest.
        if (hostLeavesFirst) {
            // Two traders' rooms wait now, the leaver's and this one, and the victim must get this
            // one.
            const Json hosted = ask(nextHost, "/room/trade/search");
            expectSameRoom(ask(victim, "/room/thief/search"), hosted);
        } else {
            // The victim opens a room instead of joining the leaver's, and the next guest must be
            // sent to it, which would not happen if the victim were restless.
            const Json own = ask(victim, "/room/trade/search");
            expectSameRoom(ask(nextGuest, "/room/thief/search"), own);
        }
    }
}

TEST_F(Matches, ThoseWhoSearchAgainAfterTheirBattleIsPaidAreNotRestless) {
    config.maxRooms = 4;
    Player trader = newPlayer("a"), thief = newPlayer("b"), host = newPlayer("c"), guest = newPlayer("d");
    const std::string room = startMatch(trader, thief);
    bothCome(room, trader, thief);
    // Payment ends the match, so leaving afterwards takes no opponent from anybody.
    ASSERT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "thief", trader, thief))), 200);
    // C++ leaves open which of the two searches runs first. Either way the first opens a room and
    // the other joins it.
    expectSameRoom(ask(thief, "/room/thief/search"), ask(host, "/room/trade/search"));
    // The thief was paired with a new player above; the trader is checked as the host of a room.
    const Json next = ask(trader, "/room/trade/search");
    expectSameRoom(ask(guest, "/room/thief/search"), next);
}

TEST_F(Matches, ARoomWhoseOtherPlayerHasComeIsLeftToPlayOn) {
    Player leaver = newPlayer("a"), stayer = newPlayer("b"), trader = newPlayer("c"), thief = newPlayer("d");
    // A host who searches again ends the room of a guest who has yet to come, however long after.
    const Json early = ask(leaver, "/room/trade/search");
    ask(stayer, "/room/thief/search");
    // Only the host has come. The guest has been sent there but never asks for its seat.
    EXPECT_EQ(seat(roomOf(early).id(), leaver, "trade"), 200);
    now += 5;
    ask(leaver, "/room/trade/search");
    // The room is gone without a call to reapRooms, so the search itself must have ended it.
    EXPECT_FALSE(roomOf(early).exists());

    // Not so once the other has come and the battle may have begun, whichever of the two searches again, at once.
    const Json answer = ask(trader, "/room/trade/search");
    const std::string room = roomOf(answer).id();
    expectSameRoom(ask(thief, "/room/thief/search"), answer);
    bothCome(room, trader, thief);
    // Each of the two leaves a battle in which the other has been seated, so neither search may
    // end the room.
    ask(trader, "/room/trade/search");
    ask(thief, "/room/thief/search");
    master().reapRooms();
    EXPECT_TRUE(roomOf(answer).exists());
    // The match is still paid although both of its players have searched again since.
    EXPECT_EQ(codeOf(report("/inter/reward/chest/request", resultOf(room, "thief", trader, thief))), 200);
}

TEST_F(Matches, TwoPlayersWhoMoveOnTogetherAgainAndAgainHoldOneRoom) {
    Player trader = newPlayer("a"), thief = newPlayer("b"), host = newPlayer("c"), guest = newPlayer("d");
    // Each time, both come to their room and play their battle, and then both search again before it has closed.
    std::vector<StartedRoom> left;
    // Two rooms are allowed. If the rooms left behind still counted, rounds 0 and 1 would fill
    // both places and round 2 would get 2002.
    for (int round = 0; round < 4; ++round) {
        const Json answer = ask(trader, "/room/trade/search");
        ASSERT_EQ(codeOf(answer), 200) << round;
        expectSameRoom(ask(thief, "/room/thief/search"), answer);
        bothCome(roomOf(answer).id(), trader, thief);
        // The match is paid before the two search again, so neither becomes restless and the next
        // round can pair them anew.
        report("/inter/reward/chest/request", resultOf(roomOf(answer).id(), "trade", trader, thief));
        left.push_back(roomOf(answer));
        now += 2;
    }
    // The rooms they have both left count no more, and end once they have had a moment to send what they owe.
    const Json hosted = ask(host, "/room/trade/search");
    ASSERT_EQ(codeOf(hosted), 200);
    expectSameRoom(ask(guest, "/room/thief/search"), hosted);
    now += 5;
    master().reapRooms();
    for (std::size_t room = 0; room + 1 < left.size(); ++room) EXPECT_FALSE(left[room].exists()) << room;
    // Neither player has searched since the last round, so that room is still theirs and must not
    // be ended with the other three.
    EXPECT_TRUE(left.back().exists());
}

TEST_F(Matches, ARoomThatDoesNotComeUpMeansABotOrElseNoOpponent) {
    Player player = newPlayer();
    // The first program cannot be started at all; the second starts and ends at once without
    // listening.
    for (const char* program : {"/nonexistent/room", "/bin/false"}) {
        restart();
        config.roomProgram = program;
        // Copied before the search, so that it sends the same request id again and must get the
        // same answer, not a new search.
        Player resending = player;
        const Json answer = ask(player, "/room/trade/search");
        EXPECT_EQ(codeOf(answer), 2002) << program;
        // The player searched as a trader, so the bot is a thief.
        EXPECT_EQ(answer["record_data"].asString(), recordOf(1, static_cast<int>(Side::Thief)));
        EXPECT_EQ(ask(resending, "/room/trade/search"), answer);
    }
    restart();
    // The list is emptied while there is no master, since the next one is made from what it holds
    // then.
    bots.clear();
    EXPECT_EQ(codeOf(ask(player, "/room/trade/search")), 201);
}

TEST_F(Matches, ARoomThatEndsBeforeItListensMeansABotHoweverItLeftTheList) {
    // Each search also takes the rooms that have ended off the list, the others' among them, while their players wait.
    config.roomProgram = "/bin/false";
    // A full house would also give 2002, so the limit is set far above what eight players need.
    config.maxRooms = 64;
    std::vector<Player> players;
    for (int number = 0; number < 8; ++number) players.push_back(newPlayer(fmt::format("device-{}", number)));
    // The master is made here because creating it on first use has no lock, and the threads would
    // otherwise race to do it.
    master();
    std::atomic<int> answered = 0, bots = 0;
    std::vector<std::thread> searching;
    for (Player& player : players) {
        // Refers to the element in the vector, which outlives the threads. Each thread changes
        // only its own player, so the players need no lock.
        searching.emplace_back([&, &player = player] {
            for (int search = 0; search < 12; ++search) {
                // The sides alternate, so that a player can also be sent to a room that another
                // has opened and that is about to fail.
                const Json answer = ask(player, search % 2 == 0 ? "/room/trade/search" : "/room/thief/search");
                ++answered;
                bots += codeOf(answer) == 2002 ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : searching) thread.join();
    // All 96 answers, twelve for each of the eight players, must offer a bot.
    EXPECT_EQ(bots.load(), answered.load());
    log.take(platform::log::Level::Warning);
}

TEST_F(Matches, ShortWaitsKeepToTheSteadyClockWhateverIsDoneToTheWallClock) {
    config.maxRooms = 6;
    // The steps add up over the rounds: the wall clock stands 60 seconds behind, then level, then
    // 300 ahead. What counts is the jump in the middle of each round.
    for (const Instant shift : {-60.0, 60.0, 300.0}) {
        restart();
        Player flooder = newPlayer("a"), host = newPlayer("b"), guest = newPlayer("c"), other = newPlayer("d");
        const Json hosted = ask(host, "/room/trade/search");
        const std::string room = roomOf(hosted).id();
        expectSameRoom(ask(guest, "/room/thief/search"), hosted);
        bothCome(room, host, guest);
        const Json waiting = ask(other, "/room/trade/search");
        EXPECT_EQ(seat(roomOf(waiting).id(), other, "trade"), 200);
        expectSameRoom(ask(flooder, "/room/thief/search"), waiting);
        // The flooder gives up its seat with a waiting host, which makes it restless from this
        // moment on.
        ask(flooder, "/room/thief/search");

        wallClockShift += shift;
        now += 3;
        master().reapRooms();
        // The room is three seconds old, but by the wall clock it would be -57, 63 or 303. The
        // last is more than the 200 seconds after which another test sees a room ended.
        EXPECT_TRUE(roomOf(hosted).exists()) << shift << ": a room lives its own time";
        ask(host, "/room/trade/search");
        EXPECT_TRUE(roomOf(hosted).exists()) << shift << ": the guest sits in battle";
        // Together with the three seconds above this makes 9.9, just short of the ten after which
        // a restless player is paired again.
        now += 6.9;
        EXPECT_NE(ticketOf(ask(flooder, "/room/thief/search"))["room"], ticketOf(waiting)["room"]) << shift;
        now += 10;
        // The other trader came to this room, so it still waits after nearly twenty seconds.
        expectSameRoom(ask(flooder, "/room/thief/search"), waiting);
    }
}

TEST_F(Matches, AMatchIsCountedAndPaidOnceEvenAcrossARestart) {
    Player trader = newPlayer("a"), thief = newPlayer("b");
    edit(trader, [](Account& account) { account.trophies = 50; });
    const Form result = resultOf(startMatch(trader, thief), "thief", trader, thief);
    // Rooms end with their master, so the reports below can only be matched with what was stored
    // when the two were paired.
    restart();

    Form quests = countsFor({thief.alias, trader.alias}, 2);
    quests.set("roomid", *result.find("roomid"));
    // The second report is accepted as well, but must count nothing: the winner's action count
    // below is 2, not 4.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(codeOf(report("/inter/quest/update", quests)), 200);
    const Json reward = report("/inter/reward/chest/request", result);
    EXPECT_EQ(reward["winner"], Json::object({{"trophy_score", 30}, {"rank_point", 30}}));
    // The loser started with 50 trophies and loses 15, which leaves 35; the winner goes from 0 to
    // 30.
    EXPECT_EQ(reward["loser"], Json::object({{"trophy_score", 35}, {"rank_point", -15}}));
    EXPECT_EQ(report("/inter/reward/chest/request", result), reward);

    const Json winner = stateOf(thief);
    EXPECT_EQ(winner["trophy_score"].asInt(), 30);
    EXPECT_EQ(winner["quest"]["action_count"].asInt(), 2);
    ASSERT_EQ(winner["chest_reward"].size(), 1);
    EXPECT_EQ(winner["chest_reward"][0]["chtkey"], reward["chtkey"]);
    EXPECT_EQ(stateOf(trader)["chest_reward"].size(), 0);
}

TEST_F(Matches, AQuestReportCountsTheMatchOfItsOwnRoomOnceAndOnlyForItsTwoPlayers) {
    Player trader = newPlayer("a"), thief = newPlayer("b"), stranger = newPlayer("c");
    const std::string first = startMatch(trader, thief);
    bothCome(first, trader, thief);
    now += kLongestBattle;
    // The first room is closed before its quest report arrives, so that the same two players can
    // be paired again and the report comes late.
    report("/inter/room/remove", {{"roomid", first}});
    const std::string second = startMatch(trader, thief);
    const auto reportFrom = [&](const std::string& room, const std::vector<std::string>& aliases, int count) {
        Form form = countsFor(aliases, count);
        // An empty name leaves the field out altogether, which is answered differently from a room
        // that does not exist.
        if (!room.empty()) form.set("roomid", room);
        return codeOf(report("/inter/quest/update", form));
    };

    // One wrong alias spoils the whole report: the trader, who did play, is not counted either.
    EXPECT_EQ(reportFrom(second, {trader.alias, stranger.alias}, 5), 203);
    EXPECT_THAT(log.take(platform::log::Level::Warning), testing::ElementsAre(testing::HasSubstr("Counted nobody")));
    EXPECT_EQ(reportFrom("", {trader.alias, thief.alias}, 5), 203);
    EXPECT_EQ(reportFrom("no such room", {trader.alias, thief.alias}, 5), 201);
    // The first room's report comes late, when the second match has begun; and then again.
    EXPECT_EQ(reportFrom(first, {thief.alias, trader.alias}, 1), 200);
    EXPECT_EQ(reportFrom(second, {thief.alias, trader.alias}, 2), 200);
    EXPECT_EQ(reportFrom(first, {thief.alias, trader.alias}, 1), 200);

    // The first room gives 1 and the second 2, and the repeated report adds nothing. Had any
    // refused report counted, its 5 would show here.
    for (Player* player : {&trader, &thief}) EXPECT_EQ(stateOf(*player)["quest"]["action_count"].asInt(), 3);
    EXPECT_EQ(stateOf(stranger)["quest"]["action_count"].asInt(), 0);
}

TEST_F(Matches, OnlyARoomWithThePasswordReportsAndOnlyRealMatchesPay) {
    Player trader = newPlayer("a"), thief = newPlayer("b"), lone = newPlayer("c");
    Form result = resultOf(startMatch(trader, thief), "trade", trader, thief);
    const std::string path = "/inter/reward/chest/request";
    EXPECT_EQ(codeOf(send(path, result, Port::Internal)), 203);
    result.set("pwd", "wrong");
    EXPECT_EQ(codeOf(send(path, result, Port::Internal)), 1101);
    result.set("pwd", std::string(kPassword));
    EXPECT_TRUE(send(path, result, Port::Client).isNull());

    // This room exists and its host is real, but no opponent was ever sent there, so there is no
    // match to pay or count.
    result.set("roomid", roomOf(ask(lone, "/room/trade/search")).id());
    EXPECT_EQ(codeOf(report(path, result)), 201);
    Form quests = countsFor({lone.alias, thief.alias}, 1);
    quests.set("roomid", *result.find("roomid"));
    EXPECT_EQ(codeOf(report("/inter/quest/update", quests)), 201);
    EXPECT_EQ(stateOf(trader)["trophy_score"].asInt(), 0);
}

TEST_F(Matches, AMatchWhoseSeatsDifferFromItsRecordPaysNobody) {
    Player trader = newPlayer("a"), thief = newPlayer("b"), intruder = newPlayer("c");
    const std::string room = startMatch(trader, thief);
    const std::string path = "/inter/reward/chest/request";
    const Form missing{{"winner", "thief"}, {"mapid", "1"}, {"roomid", room}, {"trade_aid", trader.alias}};
    // In turn these lack the thief, name an intruder as thief, swap the two seats, and name an
    // intruder as trader.
    for (const Form& result : {missing, resultOf(room, "thief", trader, intruder),
                               resultOf(room, "thief", thief, trader), resultOf(room, "trade", intruder, thief)}) {
        EXPECT_EQ(codeOf(report(path, result)), 203) << result.encode();
        // Each round expects exactly one warning, so taking the log must also empty it.
        EXPECT_THAT(log.take(platform::log::Level::Warning), testing::ElementsAre(testing::HasSubstr("Paid nobody")));
    }
    for (Player* player : {&trader, &thief, &intruder}) {
        EXPECT_EQ(stateOf(*player)["trophy_score"].asInt(), 0);
        EXPECT_EQ(stateOf(*player)["chest_reward"].size(), 0);
    }
    // A refused report must not mark the match as paid, or the room could never put its mistake
    // right.
    EXPECT_EQ(codeOf(report(path, resultOf(room, "thief", trader, thief))), 200) << "the room may still ask rightly";
}

TEST_F(Matches, TheWinnersRecordBecomesABotForPlayersOfItsLevel) {
    bots.push_back({1, Side::Trade, 6, recordOf(1, 66)});
    Player trader = newPlayer("a"), thief = newPlayer("b");
    Form save{{"winner", "trade"}, {"mapid", "1"}, {"roomid", startMatch(trader, thief)}, {"pt_hdcount", "9"}};
    // The first is no Base64 at all. The second is a proper record, but of map 2, while the match
    // was played on map 1.
    for (const std::string& broken : {std::string("not Base64!"), recordOf(2)}) {
        save.set("rec", broken);
        EXPECT_EQ(codeOf(report("/inter/record/save", save)), 203);
    }
    save.set("rec", recordOf(1, 42));
    EXPECT_EQ(codeOf(report("/inter/record/save", save)), 200);

    const auto opponents = [&] {
        std::set<std::string> records;
        // One answer shows only one of the records open to this player, so the set is gathered
        // from twenty.
        for (int search = 0; search < 20; ++search) {
            records.insert(ask(thief, "/auth/battle/reqbot", {{"bottype", "thief"}})["record_data"].asString());
        }
        return records;
    };
    // The record just saved, with mark 42, is offered beside the one from the fixture, but the bot
    // added at the top is not yet.
    EXPECT_THAT(opponents(), testing::UnorderedElementsAre(recordOf(1, 0), recordOf(1, 42)));
    edit(thief, [](Account& account) { account.level = 9; });
    // At level 9 it is the other way round: only the bot added with a 6 is left, and the saved
    // record is no longer offered.
    EXPECT_THAT(opponents(), testing::ElementsAre(recordOf(1, 66)));
}

}  // namespace
}  // namespace master
