/*
 * Brings the menu, the deck and the master's account into a state in which one request type can be
 * sent, then gets it sent. A case that returns has already had its request made by a tap, a
 * restart or a call of its own. A case that breaks only sets the scene and leaves the sending to
 * the shared lines at the end, which attach an egg.
 */
#include "faults/client_requests.h"

#include "data/data_manager.h"
#include "faults/monkey.h"
#include "shell/main.h"
#include "support/client_request_calls.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

using enum REQUEST_PACKAGE_TYPE;

void provoke(Monkey& monkey, REQUEST_PACKAGE_TYPE type) {
    master::Database& database = monkey.master.database();
    // The half second lets the tapped screen open before anything is sent from it.
    const auto openTab = [&](std::string_view button) {
        monkey.tap(button);
        monkey.wait(0.5);
    };
    monkey.master.spoilAccounts();
    monkey.fillDeck();

    // First what the menu or the account must have done for the game to send it, or what sends it by itself.
    switch (type) {
        case HTTP_CR_LOGIN: cMain::Instance()->f_Public_RestartGame(); return monkey.wait(6);
        case HTTP_CR_TRADE_SEARCH: return openTab("btn_trade");
        case HTTP_CR_THIEF_SEARCH: return openTab("btn_thief");
        case HTTP_CR_BOT: {
            // The exchange keeps the earlier handler. Only the tap meets failing answers, and the
            // handler is back before the last call asks for the bot.
            const auto usual = std::exchange(monkey.master.misbehave, [](const auto&) {
                return TestMaster::Outcome{{true, "the line is dead", ""}};
            });
            monkey.tap("btn_trade");
            monkey.master.misbehave = usual;
            return GS_MainMenu::Instance()->f_Public_CantConnectToGameServerInstance();
        }
        case HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT:
            monkey.startBattle();
            monkey.wait(4);
            return monkey.hurry();
        case HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL:
            // There is no WHERE clause, so every account in this database changes. The second
            // update runs after sending and marks the last egg as taken.
            database.run("UPDATE accounts SET tutorial_wins = 6, final_egg_taken = 0");
            sendClientRequest(type);
            return database.run("UPDATE accounts SET tutorial_wins = 7, final_egg_taken = 1");
        case HTTP_CR_OPEN_EGG_CAMPAIGN: database.run("UPDATE accounts SET final_egg_taken = 0"); break;
        case HTTP_CR_VIEW_EGG_REWAWRD: openTab("btn_house"); break;
        case HTTP_CR_UNLOCK_CHEST_REWARD: database.run("DELETE FROM eggs WHERE slot < 3"); break;
        case HTTP_CR_GET_RANK_REWARD_EGG: openTab("btn_rank_info"); break;
        case HTTP_CR_UPGRADE_CARD: openTab("btn_troop"); break;
        case HTTP_CR_CLAIM_ACHIEVEMENT: openTab("btn_achievement"); break;
        case HTTP_CR_BUY_GOLD:
        case HTTP_CR_VIEW_BUY_EGG:
        case HTTP_CR_BUY_EGG:
        case HTTP_CR_CARD_SHOP_INFO:
        case HTTP_CR_CARD_SHOP_BUY: openTab("btn_shop"); break;
        default: break;
    }
    // Of the account's three eggs, each request about one names an egg for which the master grants it.
    const char* key = type == HTTP_CR_UNLOCK_CHEST_REWARD ? "key3"
                      : type == HTTP_CR_OPEN_CHEST_REWARD ? "key2"
                                                          : "key1";
    const cUserSlotData* egg = cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey(key);
    // Without such an egg in the client's slot data the id goes out as 0, but the key is still
    // sent.
    sendClientRequest(type, {egg ? egg->m_EggID : 0, key});
}

}  // namespace duskwend
