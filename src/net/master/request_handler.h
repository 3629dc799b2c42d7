#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/card_id.h"
#include "net/master/request_data.h"
#include "platform/net/fault_log.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

class cNetworkMasterServerRequestConnector;
class cNetworkMasterServerRequestPackage;

/// The one door to the master server.
///
/// An entry starts the watchdog, has the request built and sent, and notes it in the in-flight cache; while it is
/// there, further requests of its type are dropped. When the answer comes, the request leaves the cache and its
/// handler applies the answer: to the player's data and the save always, to a screen only while that is showing.
/// When the transfer fails instead, the request stays in the cache, so that the very same record can be sent again.
///
/// The entries are in request_entries.cpp and the handlers in answers_*.cpp, by topic.
class cNetworkMasterServerRequestPackageHandler : public Component,
                                                  public FoundSingleton<cNetworkMasterServerRequestPackageHandler> {
public:
    /// Once, before the first request.
    void OnInit();
    void awake() override { node().keepAcrossScenes(); }

    void f_Public_ClientRequest_LoginToMasterServer(bool useOldVersion, bool isOtherDevice);
    void f_Public_ClientRequest_ReloginToMasterServer();
    void f_Public_ClientRequest_DateTime();

    void f_Public_ClientRequest_TradeSearch();
    void f_Public_ClientRequest_ThiefSearch();
    /// For a search whose game server is out of reach; `bottype` is the player's own side.
    void f_Public_ClientRequest_Bot(const std::string& bottype);
    void f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot(const std::string& botKey, bool isWin,
                                                                     const std::string& quests,
                                                                     const std::string& achievements);
    /// A lost tutorial battle asks for nothing: the battle screen is given its result at once.
    void f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(bool isWin);

    void f_Public_ClientRequest_ViewChestReward(int eggID, const std::string& eggKey);
    void f_Public_ClientRequest_UnlockChest(int chestID, const std::string& chestAlias);
    void f_Public_ClientRequest_OpenChest(int chestID, const std::string& chestAlias);
    void f_Public_ClientRequest_OpenChestUseRuby(int chestID, const std::string& chestAlias);
    void f_Public_ClientRequest_OpenChestCampaign();
    void f_Public_ClientRequest_OpenEggDailyQuest();
    void f_Public_ClientRequest_OpenEggFree();
    void f_Public_ClientRequest_GetRankRewardEgg(int rankID);

    void f_Public_ClientRequest_UpgradeCard(CARD_ID cardID);
    void f_Public_ClientRequest_BuyGold(int type);
    void f_Public_ClientRequest_ViewBuyEgg(int id);
    void f_Public_ClientRequest_BuyEgg(int id);
    void f_Public_ClientRequest_GetCardShopInfo();
    void f_Public_ClientRequest_CardShopBuy(int slotID);

    void f_Public_ClientRequest_TopRank();
    void f_Public_ClientRequest_ChangeName(const std::string& name, bool isSocialName);
    void f_Public_ClientRequest_LinkDeviceGenerateCode();
    void f_Public_ClientRequest_LinkDeviceVerifyCode(const std::string& code, const std::string& did);
    void f_Public_ClientRequest_AuthenticationFacebook(const std::string& fbName);
    void f_Public_ClientRequest_AuthenticationGoogle(const std::string& gpgAccessToken, const std::string& gpgUserID,
                                                     const std::string& gpgName);

    void f_Public_ClientRequest_GetDailyQuest();
    void f_Public_ClientRequest_GetAchievementsList(bool isShowAchievementDialog);
    void f_Public_ClientRequest_ClaimAchievement(int achievementID);

    // A game-server instance's requests. One that fails or goes unanswered is handled as if it had been refused, except
    // the quest report and the reward request: those are sent again, the same record with the same request id, until
    // an answer comes or the room stops them.

    void f_Public_GSRMS_HostConnected(const std::string& roomID);
    void f_Public_GSRMS_RequestBot(const std::string& userAliasID, JOB_TYPE botJobType, const std::string& roomID);
    /// Its end, whatever that is, ends the program.
    void f_Public_GSRMS_ServerCloseInstance(const std::string& roomID);
    void f_Public_GSRMS_SaveRecord(JOB_TYPE winnerJobType, int mapID, const std::string& recordData,
                                   int traderTotalEnergy, int thiefTotalEnergy, int traderTotalHead, int thiefTotalHead,
                                   int traderFirstTroopTime, int thiefFirstTroopTime, const std::string& rankID);
    /// Names the room manager's room, whose match the master counts.
    void f_Public_GSRMS_QuestAndAchievement(const std::string& quest, const std::string& achievement);
    void f_Public_GSRMS_RequestChestReward(JOB_TYPE winnerJobType, int mapID, const std::string& roomID,
                                           bool thiefDisconnect, bool tradeDisconnect);
    void f_Public_GSRMS_CountEnergySearch();
    /// Asks whether the room may seat the player of that connection on the side that their ticket gives. Sent for
    /// each player on its own, and answered to the room manager either way.
    void f_Public_GSRMS_SeatPlayer(const std::string& roomID, const std::string& userAliasID, JOB_TYPE side,
                                   std::uint32_t connection);
    /// The room has run out of time to wait: what is still to be sent again is dropped, and what is under way is
    /// handled as a refusal if it fails.
    void f_Public_GSRMS_StopResending();

    /// Sends the type's failed request again. Does nothing while it is still under way.
    void f_Public_Retry(REQUEST_PACKAGE_TYPE requestPackageType);
    void f_Public_RetryLast();

    void f_CallBack_NetworkControl_General(bool isNetworkSuccess, const RequestRef& requestDataBase,
                                           const std::string& result);

private:
    struct REQUEST_DATA {
        REQUEST_PACKAGE_TYPE m_RequestPackageType;
        RequestRef m_RequestDataBase;
        bool m_IsRequesting;
    };

    /// The shape of every answer handler.
    using ANSWER = void(const cRequestDataBase& requestData, const std::string& result);

    template <class Builder, class... Parameters>
    void f_Private_Request(REQUEST_PACKAGE_TYPE type, Builder builder,
                           ANSWER cNetworkMasterServerRequestPackageHandler::*handler, const Parameters&... parameters);

    std::vector<REQUEST_DATA>::iterator f_Private_Cache_Latest(REQUEST_PACKAGE_TYPE type);
    void f_Private_Cache_Clean(REQUEST_PACKAGE_TYPE type);
    bool f_Private_Cache_CheckRequesting(REQUEST_PACKAGE_TYPE type);
    void f_Private_Cache_NoRequesting(REQUEST_PACKAGE_TYPE type);
    void f_Private_Cache_Remove(REQUEST_PACKAGE_TYPE type);

    ANSWER f_CallBack_CR_LoginToServer;
    ANSWER f_CallBack_CR_ReloginToServer;
    ANSWER f_CallBack_CR_DateTime;

    ANSWER f_CallBack_CR_TradeSearch;
    ANSWER f_CallBack_CR_ThiefSearch;
    ANSWER f_CallBack_CR_Bot;
    ANSWER f_CallBack_CR_RequestChestRewardWhenPlayingWithBot;
    ANSWER f_CallBack_CR_RequestChestRewardWhenPlayingTutorial;

    ANSWER f_CallBack_CR_ViewChestReward;
    ANSWER f_CallBack_CR_UnlockChest;
    ANSWER f_CallBack_CR_OpenChest;
    ANSWER f_CallBack_CR_OpenChestUseRuby;
    ANSWER f_CallBack_CR_OpenChestCampaign;
    ANSWER f_CallBack_CR_OpenEggDailyQuest;
    ANSWER f_CallBack_CR_OpenEggFree;
    ANSWER f_CallBack_CR_GetRankRewardEgg;

    ANSWER f_CallBack_CR_UpgradeCard;
    ANSWER f_CallBack_CR_BuyGold;
    ANSWER f_CallBack_CR_ViewBuyEgg;
    ANSWER f_CallBack_CR_BuyEgg;
    ANSWER f_CallBack_CR_GetCardShopInfo;
    ANSWER f_CallBack_CR_CardShopBuy;

    ANSWER f_CallBack_CR_TopRank;
    ANSWER f_CallBack_CR_ChangeName;
    ANSWER f_CallBack_CR_LinkDeviceGenerateCode;
    ANSWER f_CallBack_CR_LinkDeviceVerifyCode;
    ANSWER f_CallBack_CR_AuthenticationFacebook;
    ANSWER f_CallBack_CR_AuthenticationGoogle;

    ANSWER f_CallBack_CR_GetDailyQuest;
    ANSWER f_CallBack_CR_GetAchievementsList;
    ANSWER f_CallBack_CR_ClaimAchievement;

    ANSWER f_CallBack_GSR_RequestBot;
    ANSWER f_CallBack_GSR_ExitServer;
    ANSWER f_CallBack_GSR_QuestAndAchievement;
    ANSWER f_CallBack_GSR_RequestChestReward;
    ANSWER f_CallBack_GSR_SeatPlayer;

    void f_Private_SearchAnswer(std::string_view handlerName, const cRequestDataBase& requestData,
                                const std::string& result);
    Routine f_CallBack_DelayTradeThiefSearch(std::string ip, int port, std::string seatTicket, std::string connectCode);
    Routine f_Callback_ResendKeptRequest(RequestRef request);
    /// The player has searched anew or is to fight a bot, so the game server named earlier is of no more use.
    void f_Private_StopConnecting();
    void f_Invoke_ShowRating();

    std::vector<REQUEST_DATA> m_CachedRequestDataList;
    std::shared_ptr<cNetworkMasterServerRequestPackage> m_NetworkMasterServerRequestPackage;
    Handle<cNetworkMasterServerRequestConnector> m_NetworkMasterServerRequestConnector;
    bool m_IsResendingStopped = false;
    /// A room asks for each connection that greets it, and a player whom it turns away may come back as often as they
    /// like: while the master cannot be reached, each time would be a line.
    platform::net::FaultLog m_PlayerRequestFailures{"The master server still cannot be reached; no more are logged"};
};

}  // namespace duskwend
