// Online matches between real clients, in a real room that the real master has started. They take real time, so the
// road is short and the cards are cheap.

#include <csignal>
#include <random>
#include <set>
#include <sstream>

#include "bad_line.h"
#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "platform/assets/assets.h"
#include "platform/http/curl_client.h"
#include "platform/render/camera.h"
#include "support/journey.h"
#include "support/match_puppet.h"
#include "support/puppet_account.h"
#include "support/short_match.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using testing::HasSubstr;
using testing::IsEmpty;
using Deck = std::vector<std::string>;

/// The names of all that a client has mirrored, however briefly.
struct Mirrored : platform::System {
    std::set<std::string> names;

    void run(platform::Phase phase) override {
        if (phase != platform::Phase::Layout) return;
        for (const auto& node : world().scene().root().childNodes()) {
            const auto* identity = node->tryGet<platform::net::Identity>();
            if (!identity || !identity->isClient()) continue;
            const auto* troop = node->tryGet<cCharacterController>();
            names.insert(troop ? troop->_cardID()._name() : node->name());
        }
    }
};

class Player : public Journey {
public:
    Player(const LocalMaster& master, const ShortMatch& content, bool isOnBadLine, Vec2 size = {540, 960})
        : Journey(master, {.size = size, .prepare = [&content, isOnBadLine](platform::World& game) {
                               content.applyTo(game.assets());
                               game.service<Mirrored>();
                               if (!isOnBadLine) return;
                               auto line = std::make_shared<BadLine>(game.service<platform::http::Client>());
                               game.provide<platform::http::Client>(line);
                           }}) {
        waitForState(GAME_STATE::MAIN_MENU);
    }

    /// Only on this device: see OnlineMatch::giveDeck.
    void takeDeck(const Deck& deck) {
        cCardManager& cards = data().m_CardManager;
        cards._selectedCharCards().f_Public_Remove_AllCards();
        cards._selectedSpellCards().f_Public_Remove_AllCards();
        for (const std::string& name : deck) {
            const CARD_TOTAL_DATA card{CARD_ID(name), 0, 1};
            cards.m_UserCards.f_Public_Set_CardData(card);
            (card.m_CardID._isTroop() ? cards._selectedCharCards() : cards._selectedSpellCards())
                .f_Public_Set_CardData(card);
        }
    }

    void search(JOB_TYPE side) {
        setRealTime(true);
        tap("btn_battle");
        tap(side == ATTACKER ? "btn_thief" : "btn_trade");
    }

    void waitForBattle(double seconds = 25) {
        waitUntil(
            "the trader", [] { return GS_ActionPhase::Instance() && GS_ActionPhase::Instance()->_isReady(); }, seconds);
    }

    void drop(const std::string& card, Vec3 fromTrader) {
        const Vec2 from = reach(card);
        const Vec3 spot = battle()._traderTransform()->position() + fromTrader;
        drag(from, world().find("camera")->get<platform::Camera>()->worldToScreen(spot));
    }

    void waitForResult(bool isWin) { waitFor(isWin ? "dummy_endgame_win" : "dummy_endgame_lose", 45); }

    bool hasMirrored(const std::string& card) {
        return std::ranges::any_of(world().service<Mirrored>().names,
                                   [&](const std::string& name) { return name.starts_with(card); });
    }

    int traderHP() { return battle().m_TraderController->_currentHP(); }
    /// The HP of each troop still standing, by its card and its number in the battle: "c001#12".
    std::map<std::string, int> troops() {
        std::map<std::string, int> all;
        for (const auto& troop : world().scene().root().getAllBelow<cCharacterController>()) {
            if (troop->_isDead()) continue;
            all[fmt::format("{}#{}", troop->_cardID()._name(), troop->_charIndex())] = troop->_properties().m_CurrentHP;
        }
        return all;
    }

    std::string alias() {
        world();
        return cNetworkMasterServerRequestConnector::Instance()->_aliasID();
    }
    int trophies() { return data()._totalRankPoints(); }
    /// What the master says at a fresh login.
    int trophiesAtMaster() {
        keepRunning(nullptr);
        setRealTime(false);
        restart();
        waitForState(GAME_STATE::MAIN_MENU);
        return trophies();
    }
    bool hasEgg() {
        return data().m_UserSlotDataManager.f_Public_HasSlotState(USER_SLOT_STATE::S2_EGG_IS_WAITING_TO_HATCH);
    }
    long eggs() {
        return std::ranges::count(data().m_UserSlotDataManager.f_Public_GetAllEggs(),
                                  USER_SLOT_STATE::S2_EGG_IS_WAITING_TO_HATCH, &cUserSlotData::m_SlotState);
    }

    cDataManager& data() {
        world();
        return *cDataManager::Instance();
    }
    GS_ActionPhase& battle() {
        world();
        return *GS_ActionPhase::Instance();
    }
};

class OnlineMatch : public JourneyTest {
protected:
    static constexpr int kTrophiesBefore = 50;

    /// The attacker's screen is the taller one when `isAttackersTaller`.
    void open(const ShortMatch::Rules& rules, bool isOnBadLine = false, bool isAttackersTaller = false) {
        content.emplace(rules);
        master.emplace(content->masterOptions());
        protector.emplace(*master, *content, isOnBadLine);
        attacker.emplace(*master, *content, isOnBadLine, isAttackersTaller ? Vec2(480, 1040) : Vec2(540, 960));
        master->execute(fmt::format("UPDATE accounts SET trophies = {}", kTrophiesBefore));
        for (auto* player : {&protector, &attacker}) {
            (*player)->trophiesAtMaster();
            giveDeck(**player, {"c001"});
        }
    }

    /// Earning these cards would take weeks. The account gets them too, since the room goes by what the master says.
    void giveDeck(Player& player, const Deck& deck) {
        player.takeDeck(deck);
        for (const std::string& name : deck) {
            const CARD_ID card(name);
            master->execute(fmt::format("REPLACE INTO cards VALUES ('{}', {}, {}, 0, 1)", player.alias(),
                                        static_cast<int>(card.m_CardType), card.m_CardIDNumber));
        }
    }

    void meet() {
        protector->search(PROTECTOR);
        attacker->keepRunning(&*protector);
        attacker->search(ATTACKER);
        protector->keepRunning(&*attacker);
        protector->waitForBattle();
        attacker->waitForBattle();
    }

    /// On a short road, the protector waits in a room of their own for an opponent.
    void hostAlone() {
        open({.wayPoints = 3});
        protector->search(PROTECTOR);
        protector->waitUntil("a room", [&] { return !master->rooms().empty(); });
    }

    /// The protector has won the battle against that account, and the master paid the two of them for it.
    void expectPaidOnceAgainst(PuppetAccount& loser) {
        EXPECT_GT(protector->trophies(), kTrophiesBefore);
        EXPECT_LT(loser.state()["trophy_score"].asInt(), kTrophiesBefore);
        EXPECT_THAT(master->log(), testing::Not(HasSubstr("Paid nobody")));
    }

    void expectRoomToEnd(Player& player) {
        EXPECT_TRUE(player.runUntil([&] { return master->rooms().empty(); }, 15)) << "a room is left";
    }

    void TearDown() override {
        if (HasFailure() && master) std::cerr << "The master and its room:\n" << master->log();
    }

    std::optional<ShortMatch> content;
    std::optional<LocalMaster> master;
    std::optional<Player> protector, attacker;
};

/// The troops that the room says are standing as the result goes out, named as `Player::troops` names them.
std::map<std::string, int> troopsAtTheEnd(const std::string& log) {
    constexpr std::string_view kLine = "Units at the end:";
    const std::size_t start = log.find(kLine);
    if (start == std::string::npos) {
        ADD_FAILURE() << "The room has not said which units stand at the end";
        return {};
    }
    std::istringstream words(log.substr(start + kLine.size(), log.find('\n', start) - start - kLine.size()));
    std::map<std::string, int> troops;
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        troops[word.substr(0, equals)] = std::stoi(word.substr(equals + 1));
    }
    return troops;
}

struct Match {
    const char* name;
    JOB_TYPE winner;
    bool isOnBadLine;
    Deck protectors, attackers;
};

void PrintTo(const Match& match, std::ostream* out) {
    *out << match.name;
}

class PlayedOut : public OnlineMatch, public testing::WithParamInterface<Match> {};

TEST_P(PlayedOut, EndsAlikeOnBothScreensAndInTheRoom) {
    const Match& match = GetParam();
    const bool attackerWins = match.winner == ATTACKER;
    // A trader that is to fall falls to the first stone, which comes last; one that is to arrive takes a beating.
    open({.wayPoints = 7, .traderHP = attackerWins ? 1 : 99999}, match.isOnBadLine);
    giveDeck(*protector, match.protectors);
    giveDeck(*attacker, match.attackers);
    meet();

    protector->run(1.1);
    for (const std::string& card : match.protectors) protector->drop(card, {1, 0, 2});
    for (const std::string& card : match.attackers) {
        attacker->drop(card, card == "s001" ? Vec3(0) : Vec3(0, 0, attackerWins ? 19 : 9));
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // Both devices hang for a moment, as phones do.
    Player& winner = attackerWins ? *attacker : *protector;
    Player& loser = attackerWins ? *protector : *attacker;
    winner.waitForResult(true);
    loser.waitForResult(false);
    winner.picture(fmt::format("online_{}_win", match.name), 1.5);

    for (const Deck& deck : {match.protectors, match.attackers}) {
        for (const std::string& card : deck) EXPECT_TRUE(winner.hasMirrored(card) && loser.hasMirrored(card)) << card;
    }
    const int traderHP = winner.traderHP();
    EXPECT_EQ(loser.traderHP(), traderHP);
    EXPECT_THAT(master->log(), HasSubstr(fmt::format("the {} has won, and the trader has {} HP",
                                                     attackerWins ? "attacker" : "protector", traderHP)));
    // Also where a fight goes on around an arrived trader, whose last blows fall between two of a troop's updates.
    const std::map<std::string, int> standing = troopsAtTheEnd(master->log());
    EXPECT_THAT(standing, testing::Not(IsEmpty()));
    EXPECT_EQ(winner.troops(), standing);
    EXPECT_EQ(loser.troops(), standing);
    EXPECT_TRUE(winner.hasEgg());
    EXPECT_FALSE(loser.hasEgg());
    expectRoomToEnd(winner);
    // This fails unless the master has accepted the room's record and its quest report.
    master->execute(
        "CREATE TEMP TABLE proof (n CHECK (n = 1)); "
        "INSERT INTO proof SELECT count(*) FROM matches WHERE recorded AND counted");
    EXPECT_THAT(logged.take(log::Level::Warning), IsEmpty());

    const int won = winner.trophies(), lost = loser.trophies();
    EXPECT_GT(won, kTrophiesBefore);
    EXPECT_LT(lost, kTrophiesBefore);
    loser.tap("btn_back");
    loser.waitForState(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(winner.trophiesAtMaster(), won);
    EXPECT_EQ(loser.trophiesAtMaster(), lost);
}

// Between them, the two that are fought to the end of the road use every card. While a trader falls, each screen stays
// on for its own while and the room's battle goes on, so there the troops are still apart and unhurt by each other.
const Match kMatches[] = {
    {"arrives",
     PROTECTOR,
     false,
     {"c001", "c002", "c003", "c004", "c016", "s003", "s007"},
     {"c005", "c006", "c007", "c008", "c009", "s001", "s002"}},
    {"arrives_on_a_bad_line",
     PROTECTOR,
     true,
     {"c010", "c011", "c012", "c013", "c014", "s005", "s004"},
     {"c015", "c017", "c018", "c004", "c007", "s006", "s001"}},
    {"falls", ATTACKER, false, {"c003"}, {"c014", "s001"}},
    {"falls_on_a_bad_line", ATTACKER, true, {"c003"}, {"c014", "s001"}},
};

INSTANTIATE_TEST_SUITE_P(Trader, PlayedOut, testing::ValuesIn(kMatches),
                         [](const auto& info) { return info.param.name; });

TEST_F(OnlineMatch, APlayerLeftAloneGetsABot) {
    open({});
    protector->search(PROTECTOR);
    protector->waitForBattle();
    EXPECT_THAT(master->log(), HasSubstr("Request Bot"));
    EXPECT_EQ(protector->data()._playingMode(), PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT);
    expectRoomToEnd(*protector);

    protector->setRealTime(false);
    protector->waitForResult(true);
    EXPECT_GT(protector->trophies(), kTrophiesBefore);
}

TEST_F(OnlineMatch, GoesOnWithoutAPlayerWhoWasKilled) {
    open({.wayPoints = 4});
    meet();
    protector->keepRunning(nullptr);  // The attacker never sends another byte, not even a farewell.
    protector->waitForResult(true);
    // The room notices the silence after 5 to 8 s, which on a busy machine may come after the battle's end.
    const auto hasNoticed = [&] {
        return master->log().find("A client has disconnected: m_CountClientConnect = 2") != std::string::npos;
    };
    EXPECT_TRUE(protector->runUntil(hasNoticed, 15)) << "the room has noticed that the attacker is gone";
    expectRoomToEnd(*protector);
    EXPECT_LT(attacker->trophiesAtMaster(), kTrophiesBefore);
}

/// A master that is gone for a while at the end of a battle: killed and started again, or too swamped to answer.
struct Outage {
    const char* name;
    void (*begin)(LocalMaster&);
    void (*end)(LocalMaster&);
};

void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class AfterAnOutage : public OnlineMatch, public testing::WithParamInterface<Outage> {};

TEST_P(AfterAnOutage, TheWinnerIsPaidOnceAndBothScreensSaySo) {
    open({.wayPoints = 2}, false, true);
    attacker->data().set_language(LANGUAGE::VIETNAM);
    meet();
    GetParam().begin(*master);
    for (Player* player : {&*protector, &*attacker}) player->waitForDialog(DIALOG_TYPE::AP_WAITING_RESULT, 30);
    protector->picture(fmt::format("online_result_on_its_way_{}", GetParam().name));
    attacker->picture(fmt::format("online_result_on_its_way_{}_vn_tall", GetParam().name));
    ASSERT_TRUE(protector->runUntil([&] { return master->log().find("Can't not connect") != std::string::npos; }, 15))
        << "the room has found the master gone";

    GetParam().end(*master);
    protector->waitForResult(true);
    attacker->waitForResult(false);
    protector->picture(fmt::format("online_win_after_{}", GetParam().name), 1.5);
    EXPECT_TRUE(protector->visible("dummy_egg"));
    const int won = protector->trophies(), lost = attacker->trophies();
    EXPECT_GT(won, kTrophiesBefore);
    EXPECT_LT(lost, kTrophiesBefore);
    EXPECT_EQ(protector->eggs(), 1);
    expectRoomToEnd(*protector);

    // Paid twice, the winner would find more at the master than the result said.
    EXPECT_EQ(protector->trophiesAtMaster(), won);
    EXPECT_EQ(protector->eggs(), 1);
    EXPECT_EQ(attacker->trophiesAtMaster(), lost);
}

INSTANTIATE_TEST_SUITE_P(Master, AfterAnOutage,
                         testing::Values(Outage{"down", [](LocalMaster& master) { master.kill(); },
                                                [](LocalMaster& master) { master.restart(); }},
                                         Outage{"swamped", [](LocalMaster& master) { master.setFrozen(true); },
                                                [](LocalMaster& master) { master.setFrozen(false); }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OnlineMatch, TellsBothPlayersWhenTheRoomHasDied) {
    open({});
    meet();
    ASSERT_THAT(master->rooms(), testing::SizeIs(1));
    kill(master->rooms()[0], SIGKILL);
    for (Player* player : {&*protector, &*attacker})
        player->waitForDialog(DIALOG_TYPE::AP_DISCONNECT_WHEN_PLAYING_ME, 15);
    protector->picture("online_room_lost");
    protector->tap("btn_back");
    protector->waitForState(GAME_STATE::MAIN_MENU);
}

/// What an opponent's client says as soon as it has its player object: who it is, and that it is ready to play.
void askToPlay(MatchPuppet& opponent, const PuppetAccount& account) {
    opponent.introduce({account.alias(), "[]", ATTACKER, 0, "", 0});
    opponent.command(cPlayer::kCmdCmd_RequestSpawnTrader);
}

TEST_F(OnlineMatch, AGuestWhoSitsAtOnceAndSearchesAgainKeepsItsSeatAndItsBattleIsPaid) {
    hostAlone();
    PuppetAccount quick(*master), next(*master);
    master->execute(
        fmt::format("UPDATE accounts SET trophies = {} WHERE alias = '{}'", kTrophiesBefore, quick.alias()));
    const int port = quick.search(ATTACKER);
    // It connects and greets on its answer at once, without the client's two seconds, and searches again as soon as
    // it sits, while it stays in the room.
    MatchPuppet guest(port, quick.ticket(), quick.connectCode());
    const auto pumpUntil = [&](std::string_view what, const std::function<bool()>& condition) {
        protector->waitUntil(
            what, [&] { return guest.pump(), condition(); }, 30);
    };
    pumpUntil("its player object", [&] { return guest.hasPlayer(); });
    askToPlay(guest, quick);
    pumpUntil("its seat", [&] { return master->log().find("m_CountClientConnect = 1") != std::string::npos; });
    EXPECT_NE(quick.search(ATTACKER), port);

    // So the seat stays with it: the next guest is sent elsewhere, and is let in there.
    const int elsewhere = next.search(ATTACKER);
    EXPECT_NE(elsewhere, port);
    MatchPuppet nextGuest(elsewhere, next.ticket(), next.connectCode());
    pumpUntil("the next guest's player object", [&] { return nextGuest.pump(), nextGuest.hasPlayer(); });
    EXPECT_FALSE(nextGuest.wasDropped());

    // The battle that the two play is theirs, and is paid once.
    pumpUntil("the result", [&] { return static_cast<bool>(protector->visible("dummy_endgame_win")); });
    expectPaidOnceAgainst(quick);
    EXPECT_THAT(master->log(), testing::Not(HasSubstr("seat is taken")));
    guest.leave();
    nextGuest.leave();
    expectRoomToEnd(*protector);
}

TEST_F(OnlineMatch, AGuestWhoSearchesAgainAndComesAllTheSameTakesNobodysSeat) {
    hostAlone();
    PuppetAccount quick(*master), next(*master);
    master->execute(fmt::format("UPDATE accounts SET trophies = {} WHERE alias = '{}'", kTrophiesBefore, next.alias()));
    const int port = quick.search(ATTACKER);
    const std::string ticket = quick.ticket();
    const std::uint32_t code = quick.connectCode();
    // It gives the seat up before it comes, and then comes with its first ticket at once all the same.
    EXPECT_NE(quick.search(ATTACKER), port);
    MatchPuppet gone(port, ticket, code);
    const auto pumpUntil = [&](std::string_view what, const std::function<bool()>& condition) {
        protector->waitUntil(
            what, [&] { return gone.pump(), condition(); }, 30);
    };
    pumpUntil("its player object", [&] { return gone.hasPlayer() || gone.wasDropped(); });
    askToPlay(gone, quick);
    pumpUntil("the master's no", [&] { return gone.wasDropped(); });
    EXPECT_THAT(master->log(), HasSubstr("the master server has not given it that seat"));

    // The seat goes to the next guest, whose battle with the host is theirs and is paid once.
    ASSERT_EQ(next.search(ATTACKER), port);
    MatchPuppet guest(port, next.ticket(), next.connectCode());
    pumpUntil("the next guest's player object", [&] { return guest.pump(), guest.hasPlayer(); });
    askToPlay(guest, next);
    pumpUntil("the result", [&] { return guest.pump(), static_cast<bool>(protector->visible("dummy_endgame_win")); });
    EXPECT_FALSE(guest.wasDropped());
    expectPaidOnceAgainst(next);
    guest.leave();
    expectRoomToEnd(*protector);
}

TEST_F(OnlineMatch, AHostileOpponentAndAStrangerChangeNothing) {
    hostAlone();
    PuppetAccount account(*master);
    const int port = account.search(ATTACKER);
    // The stranger has somehow learnt the opponent's connect code, but not the ticket.
    MatchPuppet opponent(port, account.ticket(), account.connectCode()), stranger(port, "", account.connectCode());
    const auto pumpUntil = [&](std::string_view what, const std::function<bool()>& condition) {
        protector->waitUntil(
            what, [&] { return opponent.pump(), stranger.pump(), condition(); }, 30);
    };
    pumpUntil("player objects", [&] { return opponent.hasPlayer() && stranger.wasDropped(); });
    EXPECT_FALSE(stranger.hasPlayer()) << "one without a ticket is turned away at its greeting";
    opponent.introduce({account.alias(), "[{\"ID\": 1e99}, [", ATTACKER, -5, std::string(900, 'W') + "\xff\n", -1});
    opponent.command(cPlayer::kCmdCmd_RequestSpawnTrader);
    pumpUntil("the trader", [&] { return !opponent.spawns("trader").empty(); });

    // Every call there is, on every object there is, with whatever arguments; and bytes that are no message at all.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        for (const platform::net::Call& call : cPlayer::callTable().calls) {
            platform::net::Writer noise;
            for (auto count = random() % 24; count > 0; --count) noise.writeByte(random() % 3 ? random() : 0);
            opponent.sendPacket(frameCall(call, round % 2 ? opponent.playerId() : random() % 6, noise));
            opponent.sendPacket(noise.bytes());
        }
    }
    opponent.sendPacket(platform::net::Bytes(100000, 0xFF));
    opponent.command(cPlayer::kCmdCmd_RequestSpawnObject, std::string("c003"), Vec3(0));
    opponent.drop(CHAR_CARD_ID::C003_GOLEM, {0, 0, 12});

    pumpUntil("the result", [&] { return static_cast<bool>(protector->visible("dummy_endgame_win")); });
    EXPECT_THAT(protector->world().service<Mirrored>().names, testing::UnorderedElementsAre("match_player", "Trader"));
    EXPECT_THAT(stranger.spawns(), IsEmpty());
    EXPECT_THAT(master->log(), HasSubstr("shows no ticket"));
    EXPECT_THAT(master->log(), HasSubstr("Dropped a message"));
    EXPECT_GT(protector->trophies(), kTrophiesBefore);
    opponent.leave();
    expectRoomToEnd(*protector);
}

}  // namespace
}  // namespace duskwend
