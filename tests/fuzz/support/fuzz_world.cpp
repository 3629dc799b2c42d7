#include "fuzz/support/fuzz_world.h"

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/core/error.h"
#include "shell/main.h"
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

LoggedInClient::LoggedInClient() : http((game.makeCurrent(), ScriptedHttp::install())) {
    game.loadSceneNow("start");
    game.runUntil([] { return cMain::Instance()->m_CurrentGS == GAME_STATE::SPLASH_SCREEN; });
    game.step();
    GS_SplashScreen::Instance()->cancelAll();
    GS_SplashScreen::Instance()->setEnabled(false);
    answer(HTTP_CR_LOGIN, loginAnswer());
}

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

const std::vector<REQUEST_PACKAGE_TYPE>& clientRequestTypes() {
    static const std::vector<REQUEST_PACKAGE_TYPE> types = [] {
        std::vector<REQUEST_PACKAGE_TYPE> found;
        for (int number = 0; number < static_cast<int>(HTTP_GSR_SAVE_RECORD); ++number) {
            if (!f_RequestPath(REQUEST_PACKAGE_TYPE{number}).empty()) found.push_back(REQUEST_PACKAGE_TYPE{number});
        }
        return found;
    }();
    return types;
}

void sendRequest(REQUEST_PACKAGE_TYPE type) {
    auto& game = *cNetworkMasterServerRequestPackageHandler::Instance();
    const auto eggID = [](int slot) {
        const cUserSlotData* egg = cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo(slot - 1);
        return egg ? egg->m_EggID : 0;
    };
    const auto eggKey = [](int slot) {
        const cUserSlotData* egg = cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo(slot - 1);
        return egg ? egg->m_EggKey : std::string();
    };
    switch (type) {
        case HTTP_CR_LOGIN: return game.f_Public_ClientRequest_LoginToMasterServer(false, false);
        case HTTP_CR_RELOGIN: return game.f_Public_ClientRequest_ReloginToMasterServer();
        case HTTP_CR_REQUEST_DATETIME: return game.f_Public_ClientRequest_DateTime();
        case HTTP_CR_TRADE_SEARCH: return game.f_Public_ClientRequest_TradeSearch();
        case HTTP_CR_THIEF_SEARCH: return game.f_Public_ClientRequest_ThiefSearch();
        case HTTP_CR_BOT: return game.f_Public_ClientRequest_Bot("thief");
        case HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT:
            return game.f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot("key", true, "", "");
        case HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL:
            return game.f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(true);
        case HTTP_CR_OPEN_EGG_CAMPAIGN: return game.f_Public_ClientRequest_OpenChestCampaign();
        case HTTP_CR_VIEW_EGG_REWAWRD: return game.f_Public_ClientRequest_ViewChestReward(eggID(2), eggKey(2));
        case HTTP_CR_UNLOCK_CHEST_REWARD: return game.f_Public_ClientRequest_UnlockChest(eggID(2), eggKey(2));
        case HTTP_CR_OPEN_CHEST_REWARD: return game.f_Public_ClientRequest_OpenChest(eggID(3), eggKey(3));
        case HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY:
            return game.f_Public_ClientRequest_OpenChestUseRuby(eggID(2), eggKey(2));
        case HTTP_CR_OPEN_EGG_DAILY_QUEST: return game.f_Public_ClientRequest_OpenEggDailyQuest();
        case HTTP_CR_OPEN_EGG_FREE: return game.f_Public_ClientRequest_OpenEggFree();
        case HTTP_CR_GET_RANK_REWARD_EGG: return game.f_Public_ClientRequest_GetRankRewardEgg(2);
        case HTTP_CR_UPGRADE_CARD: return game.f_Public_ClientRequest_UpgradeCard(CHAR_CARD_ID::C001_BIG_CROOD);
        case HTTP_CR_GET_DAILY_QUEST: return game.f_Public_ClientRequest_GetDailyQuest();
        case HTTP_CR_TOP_RANK: return game.f_Public_ClientRequest_TopRank();
        case HTTP_CR_GET_ACHIEVEMENTS_LIST: return game.f_Public_ClientRequest_GetAchievementsList(true);
        case HTTP_CR_CLAIM_ACHIEVEMENT: return game.f_Public_ClientRequest_ClaimAchievement(0);
        case HTTP_CR_CHANGE_NAME: return game.f_Public_ClientRequest_ChangeName("Grug", false);
        case HTTP_CR_LINK_DEVICE_GENERATE_CODE: return game.f_Public_ClientRequest_LinkDeviceGenerateCode();
        case HTTP_CR_LINK_DEVICE_VERIFY_CODE:
            return game.f_Public_ClientRequest_LinkDeviceVerifyCode(
                "Zq8LinkCode4Test", cNetworkMasterServerRequestConnector::Instance()->_UDID());
        case HTTP_CR_AUTHENTICATION_FACEBOOK: return game.f_Public_ClientRequest_AuthenticationFacebook("Ooga");
        case HTTP_CR_AUTHENTICATION_GOOGLE:
            return game.f_Public_ClientRequest_AuthenticationGoogle("outside-access-token", "77", "Ooga");
        case HTTP_CR_BUY_GOLD: return game.f_Public_ClientRequest_BuyGold(1);
        case HTTP_CR_VIEW_BUY_EGG: return game.f_Public_ClientRequest_ViewBuyEgg(2);
        case HTTP_CR_BUY_EGG: return game.f_Public_ClientRequest_BuyEgg(3);
        case HTTP_CR_CARD_SHOP_INFO: return game.f_Public_ClientRequest_GetCardShopInfo();
        case HTTP_CR_CARD_SHOP_BUY: return game.f_Public_ClientRequest_CardShopBuy(1);
        default: throw platform::Error("nothing sends {}", f_RequestName(type));
    }
}

}  // namespace duskwend::fuzz
