/*
 * Drives the main menu's search for an opponent through scripted answers of the master server,
 * from the button to a room, a bot or a dialog. A search can be answered with a room or directly
 * with a bot; a room that can't be reached leads to a separate bot request. Time is simulated, so
 * the tests can place answers, failures and cancellations before or after a timer. Several tests
 * deliver an answer after the player has moved on, and check that it changes nothing.
 */
#include "battle/session/action_phase.h"
#include "net/master/client_fixture.h"
#include "net/master/expire_controller.h"
#include "shell/button_controller.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

/// Nothing listens on the discard port.
constexpr const char* kRoom = R"({"code":200,"ip":"127.0.0.1","port":9,"map":3})";

/// The bot is an empty battle on map 1.
std::string botAnswer(int code) {
    // The tests pass 2002 when the search itself is answered with a bot, and 200 when a separate
    // bot request is.
    return Json::object({{"code", code}, {"record_data", "AQACAAABAA=="}, {"botkey", "bot-key"}, {"map", 1}}).dump();
}

class Search : public MasterClientTest {
protected:
    Search() {
        enterMenu();
        data().m_CardManager._selectedCharCards().f_Public_Set_CardDataFromUserCard(CHAR_CARD_ID::C001_BIG_CROOD);
    }

    static GS_MainMenu& menu() { return *GS_MainMenu::Instance(); }
    // The button picks the side: btn_thief sends /thief/search and btn_trade sends /trade/search.
    void search(const char* button = "btn_thief") { menu().f_Public_ButtonUnclicked(game.find(button)); }

    /// Searches, and waits until the room that the answer names has proved out of reach.
    void searchUntilBotRequest() {
        // Compares with the count from before, because a test with several cases may already have
        // sent bot requests. The request is due between 6.9 and 7.1 seconds after the room's
        // answer.
        const std::size_t before = http.sent("/reqbot").size();
        search();
        answer("/thief/search", kRoom);
        ASSERT_TRUE(game.runUntil([&] { return http.sent("/reqbot").size() > before; }, 7.1));
    }

    /// The bot's reward request is refused after a battle that the trader has survived.
    void refuseReward(bool playsTrader, const char* refusal) {
        search(playsTrader ? "btn_trade" : "btn_thief");
        // The short path "/search" fits the request of either side.
        answer("/search", botAnswer(2002));
        ASSERT_TRUE(game.runUntil([] { return GS_ActionPhase::Instance() && GS_ActionPhase::Instance()->_isReady(); }));
        // As the trader has survived, the player has won exactly when playing the trader, so
        // playsTrader also serves as the result.
        handler().f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot("bot-key", playsTrader, "[]", "[]");
        answer("/bot/chest", refusal);
        EXPECT_EQ(data()._totalRankPoints(), 120);
    }
};

TEST_F(Search, ARoomOutOfReachGivesWayToABot) {
    search();
    answer("/thief/search", kRoom);
    EXPECT_EQ(data()._currentMapIndex(), 3);
    // The first connection attempt comes between 1.9 and 6.9 seconds after the answer, and the bot
    // request only after 6.9.
    game.run(1.9);
    EXPECT_FALSE(logged.contains("Connecting to server"));
    game.run(5);
    EXPECT_TRUE(logged.contains("Connecting to server: IP = 127.0.0.1 Port = 9"));
    EXPECT_THAT(http.sent("/reqbot"), testing::IsEmpty());

    game.run(0.2);
    EXPECT_EQ(*http.sent("/reqbot").at(0).form.find("bottype"), "thief");
    answer("/reqbot", botAnswer(200));
    EXPECT_EQ(data()._playingMode(), PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT);
    EXPECT_EQ(data()._botKey(), "bot-key");
    EXPECT_EQ(data().m_BotData.m_WinnerJobType, JOB_TYPE::PROTECTOR);
    // The bot's map 1 replaces map 3, which the unreachable room had named.
    EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == "action_phase_map01"; }));
}

TEST_F(Search, AnswersToASearchThatWasGivenUpDoNothing) {
    search();
    answer("/thief/search", kRoom);
    menu().f_Public_CancelSearch();
    // Far longer than the 7 seconds after which an unreachable room leads to a bot, so a timer
    // that outlived the cancellation would show.
    game.run(25);

    search();
    menu().f_Public_CancelSearch();
    search("btn_trade");
    // The thief's answer arrives while a search as trader is running. Checking merely that some
    // search is on would let it through; it has to belong to the current one.
    answer("/thief/search", botAnswer(2002));
    menu().f_Public_CancelSearch();
    answer("/trade/search", botAnswer(2002));
    game.run(25);

    EXPECT_FALSE(logged.contains("Connecting to server"));
    EXPECT_EQ(game.sceneName(), "main_menu");
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

TEST_F(Search, TheOverlayAlwaysHasAWayOut) {
    // The cases run one after another in the same menu, so each relies on the back key having
    // closed the dialog and ended the search of the case before.
    const std::tuple<const char*, std::function<void()>, DIALOG_TYPE> cases[] = {
        {"nobody to fight", [&] { search(), answer("/search", R"({"code":201})"); }, SEARCH_NO_OPPONENT},
        {"a bot without a record", [&] { search(), answer("/search", R"({"code":2002,"map":1})"); },
         SEARCH_NO_OPPONENT},
        {"a failed search", [&] { search(), fail("/search"), game.run(20); }, SEARCH_DISCONNECTED},
        {"maintenance", [&] { search(), answer("/search", R"({"code":901})"), game.run(20); }, SEARCH_DISCONNECTED},
        {"a refused bot", [&] { searchUntilBotRequest(), answer("/reqbot", "garbage"); }, SEARCH_NO_OPPONENT},
        {"a failed bot request", [&] { searchUntilBotRequest(), fail("/reqbot"), fail("/reqbot"); },
         SEARCH_DISCONNECTED},
        {"another request's warning in the way",
         [&] {
             // A failed search shows its dialog within 20 seconds. Here the quest request fails at
             // 19 and is answered at 21, so its warning is up around that time, and the search's
             // dialog must still appear afterwards.
             search(), fail("/search"), game.run(19);
             handler().f_Public_ClientRequest_GetDailyQuest();
             fail("/quest/get"), game.run(2), answer("/quest/get", R"({"code":201})"), game.run(3);
         },
         SEARCH_DISCONNECTED},
        {"another request's answer closing the dialog",
         [&] {
             // At 21 seconds the dialog is already open when the quest's answer closes it. It has
             // to be back within the next 21.
             search(), fail("/search"), game.run(21);
             handler().f_Public_ClientRequest_GetDailyQuest();
             answer("/quest/get", R"({"code":201})"), game.run(21);
         },
         SEARCH_DISCONNECTED},
    };
    for (const auto& [name, happen, dialog] : cases) {
        happen();
        EXPECT_EQ(topDialog(), dialog) << name;
        menu().f_Public_ProcessBackkey();
        EXPECT_FALSE(menu()._isSearching()) << name;
        EXPECT_EQ(topDialog(), NO_DIALOG) << name;
    }
}

TEST_F(Search, TheTimersLeaveOtherScreensAlone) {
    search();
    answer("/thief/search", kRoom);
    // Between the room's answer and the bot request due at about 7 seconds, so the restart happens
    // with the search still under way.
    game.run(3);
    cMain::Instance()->f_Public_RestartGame();
    game.run(1);
    // Stops what the splash screen has scheduled, so that it stays the current screen for the next
    // 25 seconds.
    GS_SplashScreen::Instance()->cancelAll();
    game.run(25);
    // Called directly, as a late timer would do it, while no menu is there to show the dialog.
    cNetworkExpireController::Instance()->f_Public_Searching_NoBot();
    EXPECT_EQ(topDialog(), NO_DIALOG);
    EXPECT_THAT(http.sent("/reqbot"), testing::IsEmpty());
}

TEST_F(Search, ALostBattleWhoseRewardIsRefusedIsStillALoss) {
    refuseReward(false, R"({"code":201})");
    EXPECT_TRUE(game.find("dummy_endgame_lose"));
}

TEST_F(Search, AWonBattleEndsWithoutAnEggDuringMaintenance) {
    refuseReward(true, R"({"code":901})");
    EXPECT_TRUE(game.find("dummy_endgame_win/dummy_title/rewards/dummy_taken")->isActive());
}

TEST_F(Search, ALateBotIsNotFoughtAsTheOtherSide) {
    searchUntilBotRequest();
    menu().f_Public_CancelSearch();
    search("btn_trade");
    // This bot was requested for the thief, but the player now searches as trader. The answer must
    // neither start a battle nor end the new search.
    answer("/reqbot", botAnswer(200));
    game.run(1);
    EXPECT_EQ(game.sceneName(), "main_menu");
    EXPECT_TRUE(menu()._isSearching());
}

TEST_F(Search, ASessionThatExpiresInABotBattleRestartsReadyForAnOnlineOne) {
    refuseReward(true, R"({"code":1102})");
    // Left unanswered for now, so that its refusal can arrive after the restart.
    handler().f_Public_ClientRequest_GetDailyQuest();
    cButtonController::f_Public_BTN_Click(game.find("btn_end_of_session_yes"));
    ASSERT_TRUE(
        game.runUntil([&] { return !http.sent("/auth/login").empty() && game.sceneName() == "splash_screen"; }));
    // The bot battle had set the mode to BATTLE_WITH_BOT_ON_CLIENT; if that survived the restart,
    // the next online battle would start in the wrong mode.
    EXPECT_EQ(data()._playingMode(), PLAY_IN_MODE::BATTLE_ON_GAME_SERVER);

    // The old session's last refusal arrives on the splash screen, where its dialog would be a dead end.
    answer("/quest/get", R"({"code":1102})");
    game.run(2.5);
    answer("/auth/login", loginAnswer());
    EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == "main_menu"; }));
}

}  // namespace
}  // namespace duskwend
