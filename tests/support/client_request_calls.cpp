/*
 * Lists the request types a client can send and sends a chosen one with sample arguments. The list
 * comes from the request paths and the sending from a hand-written switch, so the two have to
 * agree: a listed type without a case ends in an exception. Together they let a caller go through
 * all the listed requests without knowing the handler's methods.
 */
#include "support/client_request_calls.h"

#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/core/error.h"

namespace duskwend {

using enum REQUEST_PACKAGE_TYPE;

const std::vector<REQUEST_PACKAGE_TYPE>& clientRequestTypes() {
    // Filled on the first call and kept, so the returned reference stays valid for the rest of the
    // run.
    static const std::vector<REQUEST_PACKAGE_TYPE> types = [] {
        std::vector<REQUEST_PACKAGE_TYPE> found;
        // Walks the enum by number and stops before HTTP_GSR_SAVE_RECORD. A type counts as a
        // client request when it has a path, so numbers with an empty path are left out and the
        // result follows enum order.
        for (int number = 0; number < static_cast<int>(HTTP_GSR_SAVE_RECORD); ++number) {
            if (!f_RequestPath(REQUEST_PACKAGE_TYPE{number}).empty()) found.push_back(REQUEST_PACKAGE_TYPE{number});
        }
        return found;
    }();
    return types;
}

// The egg is used by the four cases that view, unlock or open a given one; the rest ignore it. The
// other arguments are fixed samples. Each case returns the handler's call directly, which is why
// no case needs a break.
void sendClientRequest(REQUEST_PACKAGE_TYPE type, const REQUESTED_EGG& egg) {
    auto& game = *cNetworkMasterServerRequestPackageHandler::Instance();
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
        case HTTP_CR_VIEW_EGG_REWAWRD: return game.f_Public_ClientRequest_ViewChestReward(egg.m_EggID, egg.m_EggKey);
        case HTTP_CR_UNLOCK_CHEST_REWARD: return game.f_Public_ClientRequest_UnlockChest(egg.m_EggID, egg.m_EggKey);
        case HTTP_CR_OPEN_CHEST_REWARD: return game.f_Public_ClientRequest_OpenChest(egg.m_EggID, egg.m_EggKey);
        case HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY:
            return game.f_Public_ClientRequest_OpenChestUseRuby(egg.m_EggID, egg.m_EggKey);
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
            // The device id passed along is this client's own, taken from the connector, so the
            // connector must exist as well as the handler.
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
        // Reached by a type that has no case above. The exception names it, so a request newly
        // given a path shows up here instead of being silently passed over.
        default: throw platform::Error("nothing sends {}", f_RequestName(type));
    }
}

}  // namespace duskwend
