/*
 * Keeps two worlds alive from one fuzz input to the next: one with the services started, and one
 * with a client past the start scene and logged in. Each is built at first use, made current again
 * whenever it is fetched and never destroyed, so inputs meet what earlier ones left.
 * `LoggedInClient::answer` sends a request through `sendRequest`, answers it with the given text
 * and steps the game.
 */
#include "fuzz/support/fuzz_world.h"

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/core/error.h"
#include "shell/main.h"
#include "support/client_request_calls.h"
#include "support/services_test.h"
#include "ui/menu/splash_screen.h"

namespace duskwend::fuzz {

using enum REQUEST_PACKAGE_TYPE;

TestWorld& servicesWorld() {
    static TestWorld* const world = [] {
        auto* made = new TestWorld;
        made->makeCurrent();
        startServices();
        return made;
    }();
    world->makeCurrent();
    return *world;
}

LoggedInClient& LoggedInClient::get() {
    static LoggedInClient* const client = new LoggedInClient;
    client->game.makeCurrent();
    return *client;
}

// The comma makes the game's world current before the scripted HTTP is installed.
LoggedInClient::LoggedInClient() : http((game.makeCurrent(), ScriptedHttp::install())) {
    game.loadSceneNow("start");
    game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::SPLASH_SCREEN; });
    game.step();
    // With the splash screen stopped, the login comes from `answer` below.
    GS_SplashScreen::Instance()->cancelAll();
    GS_SplashScreen::Instance()->setEnabled(false);
    answer(HTTP_CR_LOGIN, loginAnswer());
}

// The eggs here must match `sendRequest`, which picks slot 3 (status 1, with an unlocking date)
// for opening and slot 2 (status 0) otherwise.
std::string LoggedInClient::loginAnswer() {
    return R"({"code": 200, "data": {"token_id": "fuzz-token", "alias_id": "ALIAS1", "name": "Grug", "status_name": 0,
        "login_time": "2031-07-04 09:00:00", "level": 3, "current_exp": 7, "tutorial_complete": 2,
        "trophy_score": 120, "gold": 500, "ruby": 60,
        "card_char": [{"id": 0, "level": 2, "remain_card": 11}, {"id": 1, "level": 0, "remain_card": 1}],
        "card_spell": [{"id": 0, "level": 1, "remain_card": 3}], "slot_unlock": [1, 2, 3, 4],
        "daily_chest": {"free_weight": 2, "open_time": "2031-07-04 07:00:00", "next_time": 240},
        "chest_reward": [{"chtid": 7, "chtkey": "waiting", "duration": 15, "slot": 2, "status": 0},
                         {"chtid": 8, "chtkey": "k", "duration": 60, "slot": 3, "status": 1,
                          "date_unlock": "2031-07-04 08:30:00"}],
        "quest": {"quest_id": 3, "quest_name": "Cast", "quest_count": 8, "action_count": 2}}})";
}

void LoggedInClient::answer(REQUEST_PACKAGE_TYPE type, std::string_view text) {
    const std::size_t before = http.sent(f_RequestPath(type)).size();
    sendRequest(type);
    // A request of that type may still be under way, and then none is sent.
    if (http.sent(f_RequestPath(type)).size() > before) http.answer(f_RequestPath(type), std::string(text));
    game.step();
    game.step();
}

void sendRequest(REQUEST_PACKAGE_TYPE type) {
    // The egg of the third slot is hatching, that of the second waits.
    const int slot = type == HTTP_CR_OPEN_CHEST_REWARD ? 3 : 2;
    // The lookup counts slots from 0, so slot 3 is asked for as 2. When it finds no egg, the
    // request still goes out, with an empty one.
    const cUserSlotData* egg = cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo(slot - 1);
    sendClientRequest(type, egg ? REQUESTED_EGG{egg->m_EggID, egg->m_EggKey} : REQUESTED_EGG{});
}

}  // namespace duskwend::fuzz
