/*
 * Brings the real game to a halted splash screen and gives the tests their way to log in and to
 * end requests. A login is the client's own request, answered with loginAnswer(), and enterMenu()
 * builds on it. answer() and fail() step the game once, so their direct effects are there when
 * they return.
 */
#include "net/master/client_fixture.h"

#include "platform/core/settings.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {

MasterClientTest::MasterClientTest() {
    game.service<platform::Settings>().set("debug_log", "true");
    game.loadSceneNow("start");
    EXPECT_TRUE(game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::SPLASH_SCREEN; }));
    game.step();
    // Left running, the splash screen would log in by itself, as it does after a restart, and get
    // in the way of a test's own requests.
    GS_SplashScreen::Instance()->cancelAll();
    GS_SplashScreen::Instance()->setEnabled(false);
}

std::string MasterClientTest::loginAnswer(const Json& changes) {
    Json account = Json::parse(R"({
        "alias_id": "ALIAS1", "name": "Grug", "status_name": 0, "login_time": "2031-07-04 09:00:00",
        "level": 1, "current_exp": 7, "tutorial_complete": 2, "trophy_score": 120, "gold": 500, "ruby": 60,
        "card_char": [{"id": 0, "level": 2, "remain_card": 11}, {"id": 1, "level": 0, "remain_card": 1}],
        "card_spell": [{"id": 0, "level": 1, "remain_card": 3}],
        "slot_unlock": [1, 2, 3, 4],
        "chest_reward": [{"chtid": 7, "chtkey": "waiting", "duration": 15, "slot": 2, "status": 0}]})");
    account.set("token_id", kToken);
    // The changes go in last, so they win even over the token.
    for (const auto& [key, value] : changes.members()) account.set(key, value);
    return Json::object({{"code", 200}, {"data", account}}).dump();
}

void MasterClientTest::logIn(const Json& changes) {
    handler().f_Public_ClientRequest_LoginToMasterServer(false, false);
    answer("/auth/login", loginAnswer(changes));
}

void MasterClientTest::enterMenu() {
    logIn();
    cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
    ASSERT_TRUE(game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::MAIN_MENU; }));
    game.run(1.5);
}

void MasterClientTest::answer(std::string_view path, std::string text) {
    http.answer(path, std::move(text));
    game.step();
}

void MasterClientTest::fail(std::string_view path) {
    http.fail(path);
    game.step();
}

// The check itself saves, so a second call right after a false one returns true.
bool MasterClientTest::isSaved() {
    const std::string before = storedSave();
    data().f_Public_SaveDataToLocal();
    return storedSave() == before;
}

}  // namespace duskwend
