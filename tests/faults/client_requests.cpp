#include "faults/client_requests.h"

#include "data/data_manager.h"
#include "faults/monkey.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "shell/main.h"
#include "ui/menu/main_menu.h"

namespace duskwend {

using enum REQUEST_PACKAGE_TYPE;

std::vector<REQUEST_PACKAGE_TYPE> clientRequestTypes() {
    std::vector<REQUEST_PACKAGE_TYPE> types;
    for (int number = 0; number < static_cast<int>(HTTP_GSR_SAVE_RECORD); ++number) {
        if (!f_RequestPath(REQUEST_PACKAGE_TYPE{number}).empty()) types.push_back(REQUEST_PACKAGE_TYPE{number});
    }
    return types;
}

void provoke(Monkey& monkey, REQUEST_PACKAGE_TYPE type) {
    auto& game = *cNetworkMasterServerRequestPackageHandler::Instance();
    master::Database& database = monkey.master.database();
    const auto openTab = [&](std::string_view button) {
        monkey.tap(button);
        monkey.wait(0.5);
    };
    const auto eggID = [](const char* key) {
        const cUserSlotData* egg = cDataManager::Instance()->m_UserSlotDataManager.f_Public_GetEggInfo_UseEggKey(key);
        return egg ? egg->m_EggID : 0;
    };
    monkey.master.spoilAccounts();
    monkey.fillDeck();

    switch (type) {
        case HTTP_CR_LOGIN: cMain::Instance()->f_Public_RestartGame(); return monkey.wait(6);
        case HTTP_CR_RELOGIN: return game.f_Public_ClientRequest_ReloginToMasterServer();
        case HTTP_CR_REQUEST_DATETIME: return game.f_Public_ClientRequest_DateTime();
        case HTTP_CR_TRADE_SEARCH: return openTab("btn_trade");
        case HTTP_CR_THIEF_SEARCH: return openTab("btn_thief");
        case HTTP_CR_BOT: {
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
            database.run("UPDATE accounts SET tutorial_wins = 6, final_egg_taken = 0");
            game.f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(true);
            return database.run("UPDATE accounts SET tutorial_wins = 7, final_egg_taken = 1");
        case HTTP_CR_OPEN_EGG_CAMPAIGN:
            database.run("UPDATE accounts SET final_egg_taken = 0");
            return game.f_Public_ClientRequest_OpenChestCampaign();
        case HTTP_CR_VIEW_EGG_REWAWRD:
            openTab("btn_house");
            return game.f_Public_ClientRequest_ViewChestReward(eggID("key1"), "key1");
        case HTTP_CR_UNLOCK_CHEST_REWARD:
            database.run("DELETE FROM eggs WHERE slot < 3");
            return game.f_Public_ClientRequest_UnlockChest(eggID("key3"), "key3");
        case HTTP_CR_OPEN_CHEST_REWARD: return game.f_Public_ClientRequest_OpenChest(eggID("key2"), "key2");
        case HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY:
            return game.f_Public_ClientRequest_OpenChestUseRuby(eggID("key1"), "key1");
        case HTTP_CR_OPEN_EGG_DAILY_QUEST: return game.f_Public_ClientRequest_OpenEggDailyQuest();
        case HTTP_CR_OPEN_EGG_FREE: return game.f_Public_ClientRequest_OpenEggFree();
        case HTTP_CR_GET_RANK_REWARD_EGG:
            openTab("btn_rank_info");
            return game.f_Public_ClientRequest_GetRankRewardEgg(2);
        case HTTP_CR_UPGRADE_CARD:
            openTab("btn_troop");
            return game.f_Public_ClientRequest_UpgradeCard(CHAR_CARD_ID::C001_BIG_CROOD);
        case HTTP_CR_GET_DAILY_QUEST: return game.f_Public_ClientRequest_GetDailyQuest();
        case HTTP_CR_TOP_RANK: return game.f_Public_ClientRequest_TopRank();
        case HTTP_CR_GET_ACHIEVEMENTS_LIST: return game.f_Public_ClientRequest_GetAchievementsList(true);
        case HTTP_CR_CLAIM_ACHIEVEMENT:
            openTab("btn_achievement");
            return game.f_Public_ClientRequest_ClaimAchievement(0);
        case HTTP_CR_CHANGE_NAME: return game.f_Public_ClientRequest_ChangeName("Grug", false);
        case HTTP_CR_LINK_DEVICE_GENERATE_CODE: return game.f_Public_ClientRequest_LinkDeviceGenerateCode();
        case HTTP_CR_LINK_DEVICE_VERIFY_CODE:
            return game.f_Public_ClientRequest_LinkDeviceVerifyCode(
                "Zq8LinkCode4Test", cNetworkMasterServerRequestConnector::Instance()->_UDID());
        case HTTP_CR_AUTHENTICATION_FACEBOOK: return game.f_Public_ClientRequest_AuthenticationFacebook("Ooga");
        case HTTP_CR_AUTHENTICATION_GOOGLE:
            return game.f_Public_ClientRequest_AuthenticationGoogle("outside-access-token", "77", "Ooga");
        default: openTab("btn_shop");
    }
    switch (type) {
        case HTTP_CR_BUY_GOLD: return game.f_Public_ClientRequest_BuyGold(1);
        case HTTP_CR_VIEW_BUY_EGG: return game.f_Public_ClientRequest_ViewBuyEgg(2);
        case HTTP_CR_BUY_EGG: return game.f_Public_ClientRequest_BuyEgg(3);
        case HTTP_CR_CARD_SHOP_INFO: return game.f_Public_ClientRequest_GetCardShopInfo();
        case HTTP_CR_CARD_SHOP_BUY: return game.f_Public_ClientRequest_CardShopBuy(1);
        default: throw platform::Error("nothing provokes {}", f_RequestName(type));
    }
}

}  // namespace duskwend
