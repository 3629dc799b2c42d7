/*
 * Runs the start scene with its main component and checks game states, settings, sessions, saving,
 * reminders and analytics. Services are replaced by recording versions before the scene is loaded,
 * so its components find those when they ask. Settings and stored data likewise have to be in
 * place before start(), which loads the scene and waits for the splash screen. From there a test
 * changes the state, moves the clock or switches focus, and reads what the services recorded.
 */
#include "shell/main.h"

#include "net/master/request_connector.h"
#include "platform/assets/assets.h"
#include "platform/core/settings.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/storage/storage.h"
#include "platform/ui/inspection.h"
#include "shell/global_settings.h"
#include "shell/language_controller.h"
#include "shell/log.h"
#include "support/scripted_http.h"
#include "support/services_test.h"

namespace duskwend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Keeps what is still scheduled, in the order of the calls and with delays rounded to whole
// seconds. A cancellation empties the list, so reminders scheduled twice without one in between
// would show up as duplicates.
struct RecordedNotifications : platform::Notifications {
    void schedule(const platform::Notification& next) override {
        pending.emplace_back(std::lround(next.delaySeconds), next.message);
    }
    void cancelAll() override { pending.clear(); }
    std::vector<std::pair<long, std::string>> pending;
};

/// The real start scene, with empty scenes for screens.
class Root : public GameTest {
protected:
    Root() {
        // Empty scenes let a change of state finish without the content of the real screens.
        // "start" is not replaced here, and any scene left out of this list cannot be loaded.
        for (const char* scene : {"splash_screen", "main_menu", "action_phase_map12"}) {
            game.assets().define(fmt::format("scenes/{}.json", scene), "{}");
        }
    }

    void start() {
        game.loadSceneNow("start");
        // A failed ASSERT leaves this helper alone; the calling test carries on after it.
        ASSERT_TRUE(reaches(GAME_STATE::SPLASH_SCREEN));
    }
    bool reaches(GAME_STATE state) {
        // Steps the game for up to a second and returns false if the state has not come by then.
        // Expecting false therefore lets the full second pass.
        return game.runUntil([&] { return root().f_Public_GetGameState() == state; }, 1);
    }
    void leaveAndReturn() {
        game.setFocused(false);
        game.setFocused(true);
    }
    static cMain& root() { return *cMain::Instance(); }
    static cDataManager& data() { return *cDataManager::Instance(); }

    ScriptedHttp& http = ScriptedHttp::install();
    platform::Settings& settings = game.service<platform::Settings>();
    platform::Storage& storage = game.service<platform::Storage>();
    RecordedNotifications& notifications =
        game.provide<platform::Notifications>(std::make_shared<RecordedNotifications>());
};

TEST_F(Root, TheStateChangesOnlyOnceItsSceneIsThere) {
    start();
    root().f_Public_ChangeGameState(GAME_STATE::SERVER);
    // SERVER is not entered through this call, and the game stays where it was.
    EXPECT_FALSE(reaches(GAME_STATE::SERVER));

    data().set_totalGold(5);
    // The change must get through while scaled time stands still, and it has to set the clock
    // running again.
    game.clock().setScale(0);
    root().f_Public_ChangeToActionPhase(12);
    // The request alone changes nothing; the state follows when the scene is there.
    EXPECT_EQ(root().f_Public_GetGameState(), GAME_STATE::SPLASH_SCREEN);
    ASSERT_TRUE(reaches(GAME_STATE::ACTION_PHASE));
    EXPECT_EQ(game.sceneName(), "action_phase_map12");
    EXPECT_EQ(game.clock().scale(), 1);
    EXPECT_EQ(data()._totalGold(), 5);
    // A map number of -1 stands for the demo scene.
    EXPECT_EQ(cMain::f_Public_ActionPhaseSceneName(-1), "action_phase_demo");
}

TEST_F(Root, AMissingSceneDoesNotChangeTheState) {
    start();
    // Map numbers are padded to two digits, so 9 asks for "action_phase_map09", which is not among
    // the defined scenes.
    root().f_Public_ChangeToActionPhase(9);
    EXPECT_FALSE(reaches(GAME_STATE::ACTION_PHASE));
    EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr("action_phase_map09")));
}

TEST_F(Root, SettingsOverrideTheStartScene) {
    settings.set("master_port", "4000");
    settings.set("fps", "true");
    settings.set("reset_local_data", "1");
    storage.set("old", "data");
    start();
    EXPECT_EQ(cGlobalSettings::Instance()->m_Port, 4000);
    // The reset removes what was stored before the start.
    EXPECT_FALSE(storage.has("old"));
    game.run(2);
    // At 60 frames a second a frame lasts 1000 / 60 = 16.7 ms. The exact match also shows that no
    // other text is visible.
    EXPECT_THAT(platform::ui::visibleTexts(), ElementsAre("16.7 ms (60 fps)"));

    f_Trace("f_Quiet");
    // Traces are dropped until isDebug is set; after that they carry the function name, the time
    // and the formatted values.
    EXPECT_FALSE(logged.contains("f_Quiet"));
    cLog::Instance()->isDebug = true;
    f_Trace("f_Loud", "gold = {}", 3);
    EXPECT_THAT(logged.text(), testing::ContainsRegex("f_Loud: Time = 2[.0-9]* gold = 3"));
}

class BadSetting : public Root, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BadSetting, EndsTheProgramWithOneLineThatNamesIt) {
    settings.set(GetParam().first, GetParam().second);
    // start() would not do here, as it waits for a splash screen, while a bad setting ends the
    // game instead.
    game.loadSceneNow("start");
    ASSERT_TRUE(game.runUntil([&] { return game.hasQuit(); }, 1));
    EXPECT_NE(game.exitCode(), 0);
    // One error in the log, with the name of the setting in it, is what tells the user where to
    // look.
    EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr(GetParam().first)));
}

INSTANTIATE_TEST_SUITE_P(Root, BadSetting, testing::Values(std::pair("save_pass", ""), std::pair("master_port", "x")));

TEST_F(Root, ComingBackToTheMenuCorrectsTheClockAndRenewsAnOldSession) {
    start();
    cNetworkMasterServerRequestConnector::Instance()->f_SetAccessToken("token");
    cNetworkMasterServerRequestConnector::Instance()->f_SetAliasID("alias");
    root().f_Public_ChangeGameStateFromServer(GAME_STATE::MAIN_MENU);
    // Coming back before the time has been fetched sends nothing.
    leaveAndReturn();
    root().f_Public_SetTimeGetTime();
    root().f_Public_ChangeGameStateFromServer(GAME_STATE::ACTION_PHASE);
    // The age of the session counts from f_Public_SetTimeGetTime. After 7199 seconds, just under
    // two hours, the return during the action phase still sends nothing.
    game.step(7199);
    leaveAndReturn();
    EXPECT_THAT(http.sent(), testing::IsEmpty());

    root().f_Public_ChangeGameStateFromServer(GAME_STATE::MAIN_MENU);
    // Back in the menu at the same age, the return sends one request, and it is not a login. Two
    // more seconds bring the age to 7201, past the limit of two hours, so the next return logs in
    // again.
    leaveAndReturn();
    game.step(2);
    EXPECT_EQ(http.sent().size(), 1u);
    EXPECT_EQ(http.sent("relogin").size(), 0u);
    leaveAndReturn();
    EXPECT_EQ(http.sent("relogin").size(), 1u);
}

TEST_F(Root, QuittingSavesOnlyBeyondTheSplashScreen) {
    start();
    // Called directly, so that the game itself goes on and the same test can quit it properly
    // later.
    root().onApplicationQuit();
    EXPECT_FALSE(storage.has(cDataManager::k_SaveKey));
    root().f_Public_ChangeGameStateFromServer(GAME_STATE::ACTION_PHASE);
    game.quit();
    // The request to quit is carried out by this step, and the save is written then.
    game.step();
    EXPECT_TRUE(storage.has(cDataManager::k_SaveKey));
}

TEST_F(Root, RestartingGoesBackToTheSaveAndTheSplashScreen) {
    start();
    root().f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
    ASSERT_TRUE(reaches(GAME_STATE::MAIN_MENU));
    data().set_totalGold(5);
    data().f_Public_SaveDataToLocal();
    // The 6 is not saved, so the restart has to drop it and read the 5 back from storage.
    data().set_totalGold(6);
    root().f_Public_RestartGame();
    EXPECT_TRUE(reaches(GAME_STATE::SPLASH_SCREEN));
    EXPECT_EQ(data()._totalGold(), 5);
}

TEST_F(Root, LeavingSchedulesOneSetOfRemindersFromTheTimersOfThatMoment) {
    start();
    cUserSlotDataManager& slots = data().m_UserSlotDataManager;
    slots.f_Public_InsertNewSlot(8, "green", 100, 1, 1);
    slots.f_Public_InsertNewSlot(30, "nameless", 100, 1, 2);
    // Leaving reports both a loss of focus and a pause. Together they may schedule one set of
    // reminders, not two.
    game.setFocused(false);
    game.setPaused(true);
    const auto comeBack = Pair(43200, f_Localised("txt_noti_3days"));
    // No egg is hatching yet, so the player is reminded of that after 300 seconds. The other
    // reminder comes after 43200 seconds, which is twelve hours.
    EXPECT_THAT(notifications.pending, ElementsAre(Pair(300, f_Localised("txt_noti_forget_to_hatch")), comeBack));

    game.setPaused(false);
    // Coming back cancels what was scheduled.
    EXPECT_THAT(notifications.pending, testing::IsEmpty());
    slots.f_Public_InsertNewSlot(7, "cold", 100, 1, 3);
    // The first two eggs start hatching and the third stays idle. As something is hatching, the
    // reminder to hatch is not repeated.
    for (const int index : {0, 1}) slots.f_Public_GetEggInfo(index)->f_Public_StartUnlockEgg();
    data().m_FreeEggManager.f_Public_OpenEgg(1, "2030-05-31 10:00:00", 10);
    game.step(40);
    game.setPaused(true);
    // The delays are what is left after 40 seconds: the free egg's 10 minutes give 600 - 40 = 560,
    // and the green egg's 100 seconds give 60. The "nameless" egg started at the same moment and
    // adds no reminder of its own.
    EXPECT_THAT(notifications.pending,
                ElementsAre(Pair(560, HasSubstr("free egg")), Pair(60, HasSubstr("Green")), comeBack));
}

TEST_F(Root, AnEggThatHatchesWhileTheMenuIsGoingDoesNotLookForIt) {
    start();
    // This sets the state without loading the menu scene, so the game is in the menu state while
    // the menu's objects do not exist.
    root().f_Public_ChangeGameStateFromServer(GAME_STATE::MAIN_MENU);
    cUserSlotData* egg = data().m_UserSlotDataManager.f_Public_InsertNewSlot(7, "blue", 1, 1, 1);
    egg->f_Public_StartUnlockEgg();
    data().m_FreeEggManager.f_Public_ResetTime_NewDay();
    // The egg needs one second, so it finishes within this step and must reach its waiting state
    // without the menu.
    game.step(2);
    EXPECT_EQ(egg->m_SlotState, USER_SLOT_STATE::S4_EGG_IS_WAITING_TO_OPEN);
}

TEST_F(Root, EveryCardOfTheDeckIsAnAnalyticsEventTroopsFirst) {
    struct RecordedAnalytics : platform::Analytics {
        void logEvent(std::string_view name, const Parameters& with) override {
            // Records the event name and the values of the first two parameters, whose order
            // therefore matters; at() throws if there are fewer.
            events.push_back(fmt::format("{} {} {}", name, with.at(0).second, with.at(1).second));
        }
        std::vector<std::string> events;
    };
    const auto& analytics = game.provide<platform::Analytics>(std::make_shared<RecordedAnalytics>());
    start();
    // The spell is chosen before the troop, so the expected order cannot simply be the order of
    // selection.
    data().m_CardManager._selectedSpellCards().f_Public_Set_CardDataFromUserCard(SPELL_CARD_ID::S004_ROOT);
    data().m_CardManager._selectedCharCards().f_Public_Set_CardDataFromUserCard(CHAR_CARD_ID::C016_EWE);
    root().f_Public_LogEvent_AllCards(LOG_CARD_TYPE::LOSE);
    EXPECT_THAT(analytics.events, ElementsAre("select_content LOSE C016_EWE", "select_content LOSE S004_ROOT"));
}

}  // namespace
}  // namespace duskwend
