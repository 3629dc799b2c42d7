// Match messages that have been tampered with, on their way to the room and on their way from it, and a master server
// that answers the room with nonsense. Room and client are two worlds of this process, joined over loopback.

#include <list>

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_types.h"
#include "data/data_manager.h"
#include "faults/monkey.h"
#include "faults/rounds.h"
#include "net/master/request_connector.h"
#include "platform/services/device.h"
#include "shell/main.h"
#include "support/match_puppet.h"
#include "support/scripted_battle.h"

namespace duskwend {
namespace {

namespace net = platform::net;
using enum JOB_TYPE;
using net::Bytes;
using net::Transport;

// Twenty steps make one simulated second, so play(200) covers ten seconds.
constexpr double kFrame = 0.05;

/// Its host protects, and every card costs next to nothing.
class Room : public TestWorld {
public:
    // The order counts here: the master is attached and both tables are replaced before the start
    // scene loads, so that whatever reads them from then on finds the changed rows. The map
    // follows from the seed, for example 1 + 5 % 3 = 3, and the search answer in the second test
    // must use the same formula.
    Room(std::uint64_t seed, TestMaster& master, const std::string& hostAlias) : TestWorld(seed) {
        master.serve(*this);
        for (const char* path : {"tables/troops.json", "tables/spells.json"}) {
            Json table = platform::Assets().readJson(path);
            for (Json& row : table.editItems()) row.set("C", 1);
            assets().define(path, table.dump());
        }
        provide<platform::Device>(std::make_shared<platform::Device>(
            std::vector<std::string>{"room", "--room", "r7", "--port", "0", "--side", "trade", "--map",
                                     std::to_string(1 + seed % 3), "--host", hostAlias, "--rank", "2"}));
        loadSceneNow("start");
        cMain::Instance()->f_Public_SelectServerRole();
        run(0.1);
        // Port 0 on the command line leaves the choice of a free port to the system, so the real
        // number is known only once the server role is running.
        port = cNetworkGameServerController::Instance()->port();
    }

    // Instance() answers for the current world, and the client's world lives in the same process,
    // so the room's is made current first. It stays current afterwards, which callers that go on
    // with the client must undo. The result is null until the battle screen exists.
    Handle<cTraderController> trader() {
        makeCurrent();
        const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
        return screen ? screen->m_TraderController : nullptr;
    }

    /// Protectors may drop close to the trader, and attackers only further ahead.
    Vec3 dropPoint(Mutator& dice, JOB_TYPE side) {
        // Without a trader the origin stands in. With the trader at z = 20, a protector's point
        // lies between 19 and 23 and an attacker's between 25 and 30.
        const Vec3 from = trader() ? trader()->node().position() : Vec3(0);
        return from + Vec3{dice.between(-3, 3), 0, side == PROTECTOR ? dice.between(-1, 3) : dice.between(5, 10)};
    }

    void killTrader() {
        if (trader()) trader()->f_Common_TakeDamage({1000000, {CHAR_CARD_ID::C001_BIG_CROOD, 0}});
    }

    int port = 0;
};

/// One text has the members of every answer that a room gets.
/// The seats are the master's to give, and it gave these rooms' seats to the players who take them; everything else
/// that it tells a room is mangled.
TestMaster::Outcome answerToRoom(Mutator& dice, const platform::http::Request& request) {
    // The seat must be granted, or no player would get into the room and nothing after that would
    // be tested.
    if (request.url.find("/inter/room/seat") != std::string::npos) return {{true, "", R"({"code": 200})"}};
    tally("mutated answers to rooms");
    return {{true, "", dice.jsonText(R"({"code": 200, "record_data": "AQACAAABAA==", "botkey": "key", "join_status": 0,
        "chtid": 7, "chtkey": "egg", "slot": 4, "duration": 15, "count": 0,
        "winner": {"trophy_score": 375, "rank_point": 30}, "loser": {"trophy_score": 330, "rank_point": -15}})")}};
}

std::vector<CARD_ID> anyDeck(std::uint64_t seed) {
    // The deck depends on the seed alone, so a failing seed brings the same cards again. Callers
    // pass ~seed for the other player to get a second draw that is just as repeatable.
    platform::Random random(seed);
    return drawDeck(random, kEveryCard);
}

PLAYER_DATA playerWith(const std::string& alias, JOB_TYPE side, const std::vector<CARD_ID>& deck) {
    std::vector<CARD_LEVEL_DATA> cards;
    // Each card goes in at level 1, and the deck travels as text.
    for (const CARD_ID card : deck) cards.emplace_back(card, 1);
    return {alias, deckText(cards), side, 3, alias, 120};
}

/// Mostly with a sound frame, so that the body gets read.
Bytes tampered(Mutator& dice, const net::Message& message) {
    // Wraps damaged bytes in a newly built frame, so that the damage sits in the body and not in
    // the framing.
    const auto framed = [](net::MessageType type, const Bytes& bytes) {
        net::Writer body;
        body.writeBytes(bytes);
        return net::frame(type, body);
    };
    // The checks run in turn, so the shares shrink: about 10% have the whole frame damaged, 9% get
    // another type, 20% a body damaged anywhere, and the remaining 61% keep their first bytes.
    if (dice.oneIn(10)) return dice.bytes(framed(message.type, message.body));
    if (dice.oneIn(10)) return framed(static_cast<net::MessageType>(dice.below(9)), message.body);
    if (dice.oneIn(4)) return framed(message.type, dice.bytes(message.body));

    // The ids come first; with them intact, the damage reaches the game's own code.
    const auto rest = message.body.begin() + std::min<std::size_t>(message.body.size(), dice.pick({3, 6}));
    Bytes body(message.body.begin(), rest);
    std::ranges::copy(dice.bytes({rest, message.body.end()}), std::back_inserter(body));
    return framed(message.type, body);
}

/// A player who takes a seat by the rules, and from then on says anything.
struct Heckler {
    Heckler(Room& room, const std::string& alias, JOB_TYPE side, std::uint64_t seed)
        : deck(anyDeck(seed)),
          player(playerWith(alias, side, deck)),
          puppet(room.port, sealedTicket(honestTicket(player, "r7"))) {}

    // Sends one command per call. The card comes from the player's own deck and the point from the
    // allowed side, so that a good part of the commands is plausible enough to be carried out.
    void heckle(Mutator& dice, Room& room) {
        const CARD_ID card = dice.pick(deck);
        Vec3 position = room.dropPoint(dice, player.m_JobType);
        // One coordinate of the three gives way to an arbitrary number.
        if (dice.oneIn(3)) position[dice.below(3)] = dice.real();

        net::Writer body;
        // Every command opens with the call id and the player id, and its arguments follow in the
        // order given.
        const auto command = [&](std::uint32_t callId, const auto&... arguments) {
            body.write(callId);
            body.write(puppet.playerId());
            (body.write(arguments), ...);
        };
        // Cases 0 to 6 have one chance in twelve each. The default takes 7 to 11, so five in
        // twelve commands play a real card.
        switch (dice.below(12)) {
            case 0: command(cPlayer::kCmdCmd_RequestChat, EMOTICON_TYPE{dice.number()}, JOB_TYPE{dice.number()}); break;
            case 1: command(dice.pick({cPlayer::kCmdCmd_RequestAttack, cPlayer::kCmdCmd_RequestProtect})); break;
            case 2:
                command(dice.pick({cPlayer::kCmdCmd_RequestSpawnTrader, cPlayer::kCmdCmd_RequestChangeScene}));
                break;
            case 3: command(cPlayer::kCmdCmd_RequestSpawnObject, std::string("trader"), position); break;
            case 4: command(cPlayer::kCmdCmd_PlayerTroop, player); break;
            case 5: command(cPlayer::kRpcRpc_TraderLevel, dice.number()); break;
            case 6:
                command(cPlayer::kCmdCmd_RequestSpawnCard, dice.number(), CARD_TYPE{dice.number()}, position);
                break;
            default: command(cPlayer::kCmdCmd_RequestSpawnCard, card.m_CardIDNumber, card.m_CardType, position);
        }
        // One in three goes out in a sound frame with only its arguments chosen at random; the
        // others are damaged as bytes as well.
        puppet.sendPacket(dice.oneIn(3) ? net::frame(net::MessageType::Command, body)
                                        : tampered(dice, {net::MessageType::Command, body.bytes()}));
        tally("mutated messages to rooms");
    }

    // The order of these members matters, because they are initialised in it: the player is built
    // from the deck, and the puppet's ticket from the player.
    std::vector<CARD_ID> deck;
    PLAYER_DATA player;
    MatchPuppet puppet;
};

// Takes a room from seating to the trader's death while its players and its master talk nonsense.
// It passes if the players still hear how the match ended and the room quits once they have left.
TEST(MutatedMatchMessages, DoNotKeepTheRoomFromItsEnd) {
    forEachSeed(4, [](std::uint64_t seed) {
        StrictLog logged;
        Mutator dice(seed);
        TestMaster master(seed, true);
        master.misbehave = [&](const platform::http::Request& request) { return answerToRoom(dice, request); };
        Room room(seed, master, "ann");
        // Where the seed is divisible by four the host gets no opponent, and the room has to turn
        // to a bot instead.
        const bool isAlone = seed % 4 == 0;
        // A list leaves its elements where they were built when another is added, so a Heckler
        // need not be movable.
        std::list<Heckler> players;
        players.emplace_back(room, "ann", PROTECTOR, seed);
        if (!isAlone) players.emplace_back(room, "bob", ATTACKER, ~seed);

        const auto play = [&](int frames, bool heckles) {
            // Stops early once the room has quit. All puppets take in their messages before any of
            // them speaks, and the room steps last.
            for (; frames > 0 && !room.hasQuit(); --frames) {
                for (Heckler& each : players) each.puppet.pump();
                for (Heckler& each : players)
                    if (heckles) each.heckle(dice, room);
                room.step(kFrame);
            }
        };
        // Eight quiet frames, 0.4 seconds, let the players be seated before the damage starts.
        play(8, false);
        for (Heckler& each : players) {
            ASSERT_TRUE(each.puppet.hasPlayer());
            PLAYER_DATA claimed = each.player;
            claimed.m_SelectedTroops = dice.json(Json::parse(claimed.m_SelectedTroops)).dump();
            // An overgrown deck text gives way to the honest one, and the name is cut to 300
            // characters, which keeps the introduction within bounds.
            if (claimed.m_SelectedTroops.size() > 1500) claimed.m_SelectedTroops = each.player.m_SelectedTroops;
            claimed.m_PlayerLevel = dice.number();
            claimed.m_PlayerRank = dice.number();
            claimed.m_PlayerName = dice.word().substr(0, 300);
            each.puppet.introduce(claimed);
        }
        play(20, true);
        // This request is sent undamaged, since the match needs a trader that can be killed later.
        for (Heckler& each : players) each.puppet.command(cPlayer::kCmdCmd_RequestSpawnTrader);
        play(200, true);
        room.killTrader();
        // A host without an opponent gets ten seconds to be told of the bot, while with two
        // players one second must do for the end of the game.
        play(isAlone ? 200 : 20, true);

        for (const Heckler& each : players)
            EXPECT_TRUE(each.puppet.hasHeard(isAlone ? cPlayer::kRpcRpc_PlayWithBot : cPlayer::kRpcRpc_EndGame));
        // Comes after the checks above, which ask the puppets what they heard. Without players the
        // loop still steps the room, which has one second to quit.
        players.clear();
        play(20, false);
        EXPECT_TRUE(room.hasQuit());
        expectNoSecrets(logged.text(), master.secrets);
    });
}

/// Stands between a client and its room, and damages, drops and repeats what the room says.
class Tamperer {
public:
    Tamperer(Mutator& dice, int roomPort) : dice_(dice), roomPort_(roomPort) {}

    int port() const { return toClient_->port(); }

    // Client events come first, since a new client is what opens the line to the room. Packets
    // from the client pass unchanged, and wait in the queue until the room's connection is known.
    void pump() {
        while (const auto event = toClient_->poll()) {
            if (event->kind == Transport::Event::Kind::Connected) {
                toRoom_ = Transport::connect("127.0.0.1", roomPort_, seatCode("r7", PROTECTOR));
            }
            client_ = event->connection;
            if (!event->packet.empty()) forRoom_.push_back(event->packet);
        }
        if (!toRoom_) return;
        while (const auto event = toRoom_->poll()) {
            room_ = event->connection;
            // One packet may carry several messages, and each of them is let through or damaged on
            // its own.
            for (const net::Message& message : net::splitPacket(event->packet, faults_)) pass(message);
        }
        if (room_ != net::ConnectionId::None) {
            // The exchange empties the queue as it is read, so no packet is sent twice.
            for (const Bytes& packet : std::exchange(forRoom_, {})) toRoom_->send(room_, packet);
        }
        toRoom_->flush();
        toClient_->flush();
    }

    /// It meddles with one message in so many.
    int rarity = 1000000;

private:
    void pass(const net::Message& message) {
        // State messages are remembered only one time in ten, so that they don't crowd the others
        // out of the store for replays.
        if (message.type != net::MessageType::State || dice_.oneIn(10)) earlier_.push_back(message);
        if (!dice_.oneIn(rarity)) return sendIntact(message);

        tally("mutated messages to clients");
        // In half the cases the sound message goes first and the meddling is an extra; in the
        // other half the original is lost. With a rarity of 2, one message in four is therefore
        // lost or replaced.
        if (dice_.oneIn(2)) sendIntact(message);
        const net::Message chosen = dice_.oneIn(4) && !earlier_.empty() ? dice_.pick(earlier_) : message;
        // One in ten goes out undamaged, as a duplicate or a replay out of its time.
        dice_.oneIn(10) ? sendIntact(chosen) : toClient_->send(client_, tampered(dice_, chosen));
    }

    void sendIntact(const net::Message& message) {
        net::Writer body;
        body.writeBytes(message.body);
        toClient_->send(client_, net::frame(message.type, body));
    }

    Mutator& dice_;
    int roomPort_;
    std::unique_ptr<Transport> toClient_ = Transport::listen("127.0.0.1", 0, 1);
    std::unique_ptr<Transport> toRoom_;
    net::ConnectionId client_{}, room_{};
    std::vector<Bytes> forRoom_;
    net::FaultLog faults_;
    std::vector<net::Message> earlier_;
};

// The client plays a networked match through a line that damages what the room says. Whatever this
// leads to, the player must afterwards get back to the menu and into another battle.
TEST(MutatedMatchMessages, LeaveTheClientAWayBack) {
    forEachSeed(3, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        Mutator& dice = monkey.dice;
        const std::vector<CARD_ID> ownDeck = anyDeck(seed), otherDeck = anyDeck(~seed);
        cCardManager& cards = cDataManager::Instance()->m_CardManager;
        cards._selectedCharCards().f_Public_Remove_AllCards();
        cards._selectedSpellCards().f_Public_Remove_AllCards();
        for (const CARD_ID card : ownDeck) {
            // The card is added to the player's own before the deck takes its data from there.
            cards.m_UserCards.f_Public_AddCard(card, 1, 0);
            cCardTotalDataManager& deck = card._isTroop() ? cards._selectedCharCards() : cards._selectedSpellCards();
            deck.f_Public_Set_CardDataFromUserCard(card);
        }
        const std::string alias = cNetworkMasterServerRequestConnector::Instance()->_aliasID();

        Room room(seed, monkey.master, alias);
        const PLAYER_DATA bob = playerWith("bob", ATTACKER, otherDeck);
        MatchPuppet opponent(room.port, sealedTicket(honestTicket(bob, "r7")));
        SEAT_TICKET host{"r7", PROTECTOR, alias};
        for (const CARD_ID card : ownDeck) host.m_Cards.push_back({card, 9});
        // Held in an optional so that the test can cut the line while the room and the client live
        // on.
        std::optional<Tamperer> line(std::in_place, dice, room.port);
        // The room's calls come in on the internal port and get mangled answers. The client's
        // search is sent to the Tamperer's port instead of the room's, and everything else is
        // answered honestly.
        monkey.master.misbehave = [&](const platform::http::Request& request) -> TestMaster::Outcome {
            if (TestMaster::received(request).port == master::Port::Internal) return answerToRoom(dice, request);
            if (request.url.find("/search") == std::string::npos) return monkey.master.honestly(request);
            return {{true, "",
                     Json::object({{"code", 200},
                                   {"ip", "127.0.0.1"},
                                   {"port", line->port()},
                                   {"map", 1 + seed % 3},
                                   {"ticket", sealedTicket(host)}})
                         .dump()}};
        };
        const auto play = [&](
                              int frames, const std::function<void()>& meanwhile = [] {}) {
            // Each round moves the room, the opponent, the line and the client by one frame, so
            // both worlds keep the same time.
            for (; frames > 0 && !room.hasQuit(); --frames) {
                room.step(kFrame);
                opponent.pump();
                line->pump();
                monkey.wait(kFrame);
                meanwhile();
            }
        };

        // Most runs are to get as far as the battle.
        if (seed % 3 == 0) line->rarity = 5;
        monkey.tap("btn_trade");
        play(70);
        opponent.introduce(bob);
        play(10);
        opponent.command(cPlayer::kCmdCmd_RequestSpawnTrader);
        play(80);
        ASSERT_TRUE(seed % 3 == 0 || room.trader());

        line->rarity = 3;
        // Twelve seconds of battle, in which about one frame in eight, some thirty in all, brings
        // a burst of moves from both sides.
        play(240, [&] {
            if (!dice.oneIn(8)) return;
            opponent.drop(dice.pick(otherDeck), room.dropPoint(dice, ATTACKER));
            opponent.command(cPlayer::kCmdCmd_RequestChat, EMOTICON_TYPE{dice.below(10)}, ATTACKER);
            const Vec3 position = room.dropPoint(dice, PROTECTOR);
            // dropPoint has just made the room's world current. This call turns back to the
            // client's, or the controller looked up next would be the room's.
            monkey.game.world();
            if (const auto player = cNetworkGameServerController::Instance()->_currentClientPlayer()) {
                player->f_Public_ClientRequest_SpawnCard(dice.pick(ownDeck), position);
            }
            if (dice.oneIn(4)) monkey.play(1);
        });
        // Half of all messages are now meddled with, just as the news of the trader's death goes
        // out.
        line->rarity = 2;
        room.killTrader();
        play(80);

        line.reset();
        // The handler reads the line that was just destroyed, so it has to go before the client
        // runs again and can ask the master anything.
        monkey.master.misbehave = nullptr;
        monkey.findWayBack();
        monkey.startBattle();
    });
}

}  // namespace
}  // namespace duskwend
