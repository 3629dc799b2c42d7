// A real client and a real room in two worlds of one test, so that each can be looked into and time is injected. The
// client is the host and protects; a puppet attacks.

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/units/character_controller.h"
#include "net/master/client_fixture.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/ui/text.h"
#include "support/match_puppet.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;
using enum DIALOG_TYPE;
using enum JOB_TYPE;

// Serves both as the deck that Bob introduces himself with and as the list from which the mirror
// test picks his drops, so those drops are cards he owns.
const std::vector<CARD_LEVEL_DATA> kAmbushers{
    {C001_BIG_CROOD, 0}, {C002_MONKEY, 0}, {C006_DODO, 0}, {C007_SHAMAN, 0}, {C013_CAPTAIN_TURTLE, 0}};

// Instance() and other global lookups refer to whichever world is current, so code must choose a
// world before it uses them. The constructor and playUntil leave the client's world current, while
// a call of in() for the room leaves the room current until something switches back. The room's
// requests to the master are in roomHttp, the client's in http.
class MatchClient : public MasterClientTest {
protected:
    MatchClient() {
        // Building this list logs the client in, since the room has to be told the alias of its
        // host. Port 0 lets the system pick a free port, which search() reads back later.
        const std::vector<std::string> commandLine{"room",       "--room", "r",     "--port", "0",
                                                   "--side",     "trade",  "--map", "1",      "--host",
                                                   logInAlias(), "--rank", "0"};
        room.makeCurrent();
        // Installed while the room is current, which keeps its requests apart from those of the
        // client.
        roomHttp = &ScriptedHttp::install();
        // The master sent both players to their seats.
        roomHttp->answerAtOnce("/inter/room/seat", R"({"code": 200})");
        // The command line has to be in place before the start scene loads and the role is
        // selected.
        room.provide<platform::Device>(std::make_shared<platform::Device>(commandLine));
        room.loadSceneNow("start");
        cMain::Instance()->f_Public_SelectServerRole();
        room.run(0.1);
        game.makeCurrent();
    }

    std::string logInAlias() {
        game.makeCurrent();
        enterMenu();
        // Each card is first given to the user and then selected from the user's cards, so the
        // order matters. The ticket lists the same cards, so that it agrees with the deck the
        // client plays.
        for (const CARD_ID card : std::initializer_list<CARD_ID>{C001_BIG_CROOD, C002_MONKEY, C003_GOLEM}) {
            data().m_CardManager.m_UserCards.f_Public_Set_CardData({card, 0, 1});
            data().m_CardManager._selectedCharCards().f_Public_Set_CardDataFromUserCard(card);
            hostTicket.m_Cards.push_back({card, 0});
        }
        hostTicket.m_AliasID = connector()._aliasID();
        return hostTicket.m_AliasID;
    }

    template <class T>
    static Handle<T> in(platform::World& peer) {
        // The peer stays current after the return.
        peer.makeCurrent();
        return T::Instance();
    }

    /// The peers take turns of `framesATurn` frames, which is also the worst round trip.
    bool playUntil(const std::function<bool()>& condition, double seconds = 10) {
        // Counts in frames of a 60th of a second. The condition is checked before each frame and
        // once more after the last, with the client's world current every time.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (game.makeCurrent(); condition()) return true;
            game.step();
            // With framesATurn at 18, the client runs 18 frames alone, then the room catches up on
            // all 18 and the puppet is pumped once. A turn cut short by the end of a call is
            // carried on by the next call, because framesOwed is a member.
            if (++framesOwed < framesATurn) continue;
            for (; framesOwed > 0; --framesOwed) {
                // A room that is down still has its debt cleared, so the client's turns keep their
                // rhythm.
                if (isRoomUp) room.step();
            }
            if (opponent) opponent->pump();
        }
        game.makeCurrent();
        return condition();
    }
    void play(double seconds) {
        playUntil([] { return false; }, seconds);
    }

    void search() {
        // Read first, because this makes the room current; the next line switches back to the
        // client, whose menu and HTTP the rest needs.
        const int port = in<cNetworkGameServerController>(room)->port();
        in<GS_MainMenu>(game)->f_Public_ButtonUnclicked(game.find("btn_trade"));
        answer("/trade/search",
               Json::object({{"code", 200},
                             {"ip", "127.0.0.1"},
                             {"port", port},
                             {"map", 1},
                             {"ticket", sealedTicket(hostTicket)},
                             {"connect_code", fmt::format("{:08x}", seatCode(hostTicket.m_RoomID, PROTECTOR))}})
                   .dump());
    }
    void enterRoom() {
        search();
        // The room sends this request when its host has connected, so from here on the host is
        // seated.
        ASSERT_TRUE(playUntil([&] { return !roomHttp->sent("/reset/connect").empty(); }));
    }
    void meetOpponent() {
        enterRoom();
        const PLAYER_DATA bob{"bob", deckText(kAmbushers), ATTACKER, 0, "Bob", 77};
        opponent.emplace(in<cNetworkGameServerController>(room)->port(), sealedTicket(honestTicket(bob, "r")));
        // The puppet can introduce itself only once it has a player object in the room.
        ASSERT_TRUE(playUntil([&] { return opponent->hasPlayer(); }));
        opponent->introduce(bob);
    }
    void startBattle() {
        meetOpponent();
        // The trader is spawned on the attacker's command, since the puppet has no battle screen
        // that would ask for it.
        opponent->command(cPlayer::kCmdCmd_RequestSpawnTrader);
        ASSERT_TRUE(playUntil([] { return GS_ActionPhase::Instance() && GS_ActionPhase::Instance()->_isReady(); }));
    }

    // Read anew on every call, as the trader moves during the battle.
    Vec3 fromTrader(Vec3 offset) { return in<GS_ActionPhase>(game)->_traderTransform()->position() + offset; }
    /// False when the client itself refuses the drop.
    bool drop(CARD_ID card, Vec3 offset) {
        const Vec3 spot = fromTrader(offset);
        GS_ActionPhase& screen = *GS_ActionPhase::Instance();
        const cAPCostData& account = screen.m_APCostSupporter.m_APCostData_Player;
        // This total grows with each paid card, so a higher value after the drop means that the
        // client accepted it. A refused drop leaves it unchanged.
        const int spent = account._totalEnergyCount();
        bool isNewlySelected = false;
        screen.f_Public_DragDrop_Begin(cardOnBar(card), isNewlySelected);
        // The drop takes a point on the screen, so the spot in the world is projected through the
        // camera first.
        screen.f_Public_Tutorial_DropCard(game.find("camera")->get<platform::Camera>()->worldToScreen(spot));
        return account._totalEnergyCount() > spent;
    }
    NodeRef cardOnBar(CARD_ID card) {
        for (const NodeRef& slot : game.find("bg_troop")->children()) {
            if (const NodeRef found = slot->find(card._name())) return found;
        }
        // An empty reference means that no slot of the bar shows the card.
        return {};
    }

    static std::map<int, Handle<cCharacterController>> troopsOf(platform::World& peer) {
        std::map<int, Handle<cCharacterController>> troops;
        for (const auto& troop : peer.scene().root().getAllBelow<cCharacterController>()) {
            // Both worlds give a troop the same index, so a mirror can be looked up by the index
            // of the room's troop. Dead ones are left out, as they may linger in one world longer
            // than in the other.
            if (!troop->_isDead()) troops[troop->_charIndex()] = troop;
        }
        return troops;
    }

    /// The client's own, as the master server would give it with the answer to the search.
    SEAT_TICKET hostTicket{"r", PROTECTOR};
    TestWorld room{2};
    ScriptedHttp* roomHttp = nullptr;
    std::optional<MatchPuppet> opponent;
    int framesATurn = 1;
    bool isRoomUp = true;
    int framesOwed = 0;
};

TEST_F(MatchClient, MirrorsStayWithTheRoomsTroopsThroughAFight) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    std::vector<float> gaps;
    for (std::size_t turn = 0; turn < 100; ++turn) {
        // The client's card changes every 6 turns and the opponent's every 10: in turn 13 they
        // play card number 2 and C002_MONKEY. Drops that can't be paid for are simply lost, so the
        // results are ignored.
        drop(CARD_ID(static_cast<int>(turn / 6 % 3), CARD_TYPE::CHAR), {turn % 2 ? 2 : -2, 0, 2});
        opponent->drop(kAmbushers[turn / 10 % kAmbushers.size()].m_CardID, fromTrader({0, 0, 10}));
        play(0.5);
        const auto mirrors = troopsOf(game);
        for (const auto& [index, troop] : troopsOf(room)) {
            const auto mirror = mirrors.find(index);
            // A troop may have appeared or died in one world only so far.
            if (mirror == mirrors.end()) continue;
            ASSERT_EQ(mirror->second->_cardLevelData(), troop->_cardLevelData()) << "unit " << index;
            gaps.push_back(glm::distance(mirror->second->node().position(), troop->node().position()));
        }
    }
    // Guards the percentiles below against a fight with hardly any troops to compare.
    ASSERT_GT(gaps.size(), 300u);
    std::ranges::sort(gaps);
    EXPECT_LT(gaps[gaps.size() / 2], 0.1);
    // The gaps are sorted, so of 400 the one at index 380 is checked. The largest twentieth may
    // exceed the limit, which leaves room for short jumps.
    EXPECT_LT(gaps[gaps.size() * 95 / 100], 0.8);

    const auto health = [](platform::World& peer) {
        // Comparing whole maps demands the same living troops as well as equal health.
        std::map<int, int> all;
        for (const auto& [index, troop] : troopsOf(peer)) all[index] = troop->_properties().m_CurrentHP;
        return all;
    };
    EXPECT_TRUE(playUntil([&] { return health(game) == health(room); }, 3));
}

TEST_F(MatchClient, NoHonestDropIsRefusedAtARoundTripOf300Milliseconds) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    // 18 frames at 60 a second are 0.3 seconds. Set only now, so that the start of the battle
    // isn't slowed down.
    framesATurn = 18;
    std::size_t paid = 0;
    // A card the moment it can be paid for, at the zone's trailing edge, with pauses in which the bar stands full.
    const auto spend = [&] {
        // Drops during seconds 0 to 24 of every 45 and rests during the other 20. Returning false
        // keeps playUntil going for its full time.
        if (static_cast<int>(game.clock().now()) % 45 >= 25) return false;
        // The first paid card and every fourth after it is a golem, the others are monkeys. Once
        // the trader is beyond z = 8, the drop lands 7.9 behind it, where the trader's advance
        // during the delay counts against the player.
        paid += drop(paid % 4 ? C002_MONKEY : C003_GOLEM, fromTrader({}).z > 8 ? Vec3(0, 0, -7.9) : Vec3(0));
        return false;
    };
    playUntil(spend, 128);
    // Time for the last drops to cross the 0.3 seconds and be seen by the opponent.
    play(1);
    EXPECT_GT(paid, 20u);
    // A drop that the client accepted but the room refused would be missing among the spawns the
    // opponent sees.
    EXPECT_EQ(opponent->spawns("c0").size(), paid);
}

TEST_F(MatchClient, OnlyTheAttackersOrderSpringsTheAmbush) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    Vec3 furthestBush(0);
    for (const NodeRef& node : GS_ActionPhase::Instance()->m_MapGO->find("collide")->children()) {
        // Bushes are recognised by the name of their collider, and the one with the largest z
        // wins.
        if (node->name() == "collider_invisible_zone" && node->position().z > furthestBush.z)
            furthestBush = node->position();
    }
    opponent->drop(C001_BIG_CROOD, furthestBush);
    play(2);
    const Handle<cCharacterController> mirror = troopsOf(game).at(1);
    EXPECT_TRUE(mirror->_isInvisible());

    // The client is the protector, so its order must leave the ambush in place. The check is made
    // in the room, whose state decides.
    cNetworkGameServerController::Instance()->_currentClientPlayer()->f_Public_ClientRequest_Attack();
    play(1);
    EXPECT_TRUE(troopsOf(room).at(1)->_isInvisible());
    opponent->command(cPlayer::kCmdCmd_RequestAttack);
    play(1);
    EXPECT_FALSE(troopsOf(room).at(1)->_isInvisible());
}

TEST_F(MatchClient, TheRoomCanTakeATroopOffTheClientsLists) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    drop(C001_BIG_CROOD, Vec3(2, 0, 0));
    play(1);
    // A reference to the client's own list, so the check at the end sees the removal without
    // asking again.
    const auto& protectors = GS_ActionPhase::Instance()->f_Public_GameObject_GetSideList(PROTECTOR);
    ASSERT_THAT(protectors, testing::SizeIs(1));
    in<cNetworkGameServerController>(room)->f_Public_GameServerRequest_ProcessClientDestroyCharacter(
        troopsOf(room).at(1)->node());
    play(0.1);
    EXPECT_THAT(protectors, testing::IsEmpty());
}

TEST_F(MatchClient, AWinBringsItsTrophiesAndItsEgg) {
    ASSERT_NO_FATAL_FAILURE(startBattle());
    EXPECT_EQ(cNetworkGameServerController::Instance()->_currentClientPlayer()->m_EnemyPlayerData.m_PlayerName, "Bob");
    // Empties the slots, so that the egg is sure to find room at a known index.
    data().m_UserSlotDataManager.f_Public_ResetAllSlotData();
    in<cNetworkGameServerController>(room)->f_Public_ContinueEndGame(PROTECTOR, 1, "egg", 300, 2, 150, 30, 60, -17);
    play(0.1);

    EXPECT_EQ(data()._totalRankPoints(), 150);
    EXPECT_EQ(data().m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey("egg"),
              data().m_UserSlotDataManager.f_Public_GetEggInfo(1));
    EXPECT_TRUE(game.find("dummy_endgame_win"));
    // The client closes the connection itself once it has the result, so this must not be taken
    // for a lost one.
    EXPECT_FALSE(platform::net::isClientActive());
    EXPECT_EQ(topDialog(), NO_DIALOG) << "leaving after the result is no lost connection";
}

TEST_F(MatchClient, AVillageReachedAfterALostConnectionShowsWhatTheMasterHolds) {
    // Taken before the search, on the clock that ignores time scaling, as the start for the room's
    // longest possible life.
    const float searchedAt = game.clock().unscaledNow();
    ASSERT_NO_FATAL_FAILURE(startBattle());
    in<cNetworkGameServerController>(room)->stopServer();
    isRoomUp = false;  // Out of reach, it plays the battle out and pays it.
    ASSERT_TRUE(playUntil([] { return topDialog() == AP_DISCONNECT_WHEN_PLAYING_ME; }, 20));
    in<GS_ActionPhase>(game)->f_Public_ButtonUnclicked(game.find("btn_back"));
    ASSERT_TRUE(playUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::MAIN_MENU; }));
    const auto logins = [&] { return http.sent("/auth/login").size(); };
    // Reads the text on the screen rather than the stored value, so a village that isn't redrawn
    // fails too.
    const auto cupShows = [&] {
        return game.find("gui_mainmenu_battle/bg_info/bg_cup_rank/txt_value")->get<platform::ui::Text>()->text();
    };

    // The first login was the one in the constructor.
    ASSERT_TRUE(playUntil([&] { return logins() == 2; }, 1)) << "the village asks the master at once";
    EXPECT_THAT(http.sent("/quest/get"), testing::IsEmpty()) << "nothing may carry the token that the login replaces";
    answer("/auth/login", loginAnswer());
    EXPECT_EQ(cupShows(), "120");
    ASSERT_TRUE(playUntil([&] { return !http.sent("/quest/get").empty(); }, 1));
    answer("/quest/get", R"({"code": 201})");
    ASSERT_TRUE(playUntil([&] { return !http.sent("/achievement/list").empty(); }, 3));
    answer("/achievement/list", R"({"code": 200, "data": []})");
    const double roomsLastMoment = searchedAt + cNetworkGameServerController::k_LongestLife;
    // Until the room's life must be over it might still report a result, so a third login before
    // then would come too early.
    EXPECT_FALSE(playUntil([&] { return logins() == 3; }, roomsLastMoment - game.clock().unscaledNow()));
    EXPECT_TRUE(playUntil([&] { return logins() == 3; }, 5)) << "and again when the room has surely closed";
    // The room's result has arrived by now: the trophies rise from 120 to 150 and a new egg is
    // there.
    answer("/auth/login", loginAnswer(Json::parse(R"({"trophy_score": 150, "chest_reward": [
        {"chtid": 7, "chtkey": "waiting", "duration": 15, "slot": 2, "status": 0},
        {"chtid": 1, "chtkey": "won", "duration": 5, "slot": 3, "status": 0}]})")));
    play(0.1);

    EXPECT_EQ(cupShows(), "150");
    // The master counts slots from 1 and the client from 0, so slot 3 is found at index 2.
    EXPECT_EQ(data().m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey("won"),
              data().m_UserSlotDataManager.f_Public_GetEggInfo(2));
    EXPECT_FALSE(playUntil([&] { return logins() == 4; }, 300)) << "then the village has caught up";
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

TEST_F(MatchClient, AnOpponentWhoLeavesBeforeTheStartEndsTheMatch) {
    meetOpponent();
    ASSERT_TRUE(playUntil([] { return static_cast<bool>(GS_ActionPhase::Instance()); }));
    play(2.0 / 60);  // The news then arrives between the screen's count of the players and its wait for the trader.
    opponent->leave();
    EXPECT_TRUE(playUntil([] { return topDialog() == AP_DISCONNECT_WHEN_PLAYING_OPPONENT; }, 2));
}

TEST_F(MatchClient, ABotTakesThePlayerOutOfTheRoomAndIntoALocalBattle) {
    enterRoom();
    in<cNetworkGameServerController>(room)->f_Public_GameServerRequest_ProcessClientPlayWithBot("AQACAAABAA==", "key",
                                                                                                0);
    ASSERT_TRUE(playUntil([] { return GS_ActionPhase::Instance() && GS_ActionPhase::Instance()->_isReady(); }));
    EXPECT_EQ(data()._playingMode(), PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT);
    EXPECT_EQ(data()._botKey(), "key");
    EXPECT_TRUE(drop(C003_GOLEM, Vec3(2, 0, 0)));
    // With its only player gone to a local battle, the room asks once to be removed.
    EXPECT_THAT(roomHttp->sent("/room/remove"), testing::SizeIs(1));
}

TEST_F(MatchClient, NoBotEndsTheSearchWithAWord) {
    enterRoom();
    // The key "null" says that there is no bot, so the client stays in online mode and shows a
    // dialog.
    in<cNetworkGameServerController>(room)->f_Public_GameServerRequest_ProcessClientPlayWithBot("record", "null", 0);
    EXPECT_TRUE(playUntil([] { return topDialog() != NO_DIALOG; }, 1));
    EXPECT_EQ(data()._playingMode(), PLAY_IN_MODE::BATTLE_ON_GAME_SERVER);
}

TEST_F(MatchClient, ARoomLostInTheMenuGivesWayToABot) {
    enterRoom();
    in<cNetworkGameServerController>(room)->stopServer();
    // A connection that breaks leads to the bot request within a second, unlike a room that never
    // answers, for which the client waits about 7.
    EXPECT_TRUE(playUntil([&] { return !http.sent("/reqbot").empty(); }, 1));
    play(0.1);
    EXPECT_EQ(cNetworkGameServerController::Instance()->f_Public_GetPlayersCount(), 0);
}

TEST_F(MatchClient, APlayerWhoIsNoLongerSearchingLeavesWithoutAWord) {
    const int port = in<cNetworkGameServerController>(room)->port();
    // Connects without a search, as if the player had cancelled just before.
    in<cNetworkGameServerController>(game)->f_Public_ClientCommon_SettingAndStartClient("127.0.0.1", port, "",
                                                                                        seatCode("r", ATTACKER));
    EXPECT_TRUE(playUntil([] { return !platform::net::isClientActive(); }, 1));
    // The room must not have reported a host either, so the short visit leaves no trace with the
    // master.
    EXPECT_THAT(roomHttp->sent(), testing::IsEmpty());
}

}  // namespace
}  // namespace duskwend
