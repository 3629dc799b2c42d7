/*
 * Offers typed builders for the requests that the game and its rooms make to the master server, so
 * that callers need not know field names or text formats. They all funnel into one private build
 * step, which shares a request counter, a general callback and the connector between them. The
 * caller names the request type on each call, and that type, not the method chosen, settles path
 * and route. A returned record can be given back to f_Public_Retry together with its type.
 */
#pragma once

#include <string>

#include "data/card_id.h"
#include "net/master/request_data.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

// A forward declaration is enough, since this header names the connector only inside a Handle; the
// source file includes the full type for its calls.
class cNetworkMasterServerRequestConnector;

/// Knows what each request carries. A builder numbers its request, fills in the fields and the context, hands the
/// record to the connector and returns it. It checks nothing and never refuses.
class cNetworkMasterServerRequestPackage {
public:
    using TYPE = REQUEST_PACKAGE_TYPE;
    using CALLBACK = const CallBackFunc_ServerDetailReturn&;

    // callback_General is attached to every record built later, next to the callback given with
    // the single request, so it has to suit all request types.
    cNetworkMasterServerRequestPackage(Handle<cNetworkMasterServerRequestConnector> connector,
                                       CallBackFunc_ServerGeneralReturn callback_General);

    // The flags are sent as "1" or "0". The clock reading is taken inside, so call this when the
    // login is about to be sent and not ahead of time.
    RequestRef f_Public_CR_LoginToMasterServer(TYPE requestType, bool useOldVersion, bool isDifferentDevice,
                                               CALLBACK callbackFunc);
    RequestRef f_Public_CR_ReloginToMasterServer(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_CR_DateTime(TYPE requestType, CALLBACK callbackFunc);

    // Neither search has arguments to send: the form is empty, and the type passed in is what
    // separates the trade side from the thief side.
    RequestRef f_Public_CR_TradeSearch(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_CR_ThiefSearch(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_CR_Bot(TYPE requestType, const std::string& bottype, CALLBACK callbackFunc);
    // quest and achievements are passed on as ready-made text, so the caller has to bring them
    // into the form the server expects.
    RequestRef f_Public_RequestChestRewardWhenPlayingWithBot(TYPE requestType, const std::string& botKey, bool isWin,
                                                             const std::string& quest, const std::string& achievements,
                                                             CALLBACK callbackFunc);
    RequestRef f_Public_RequestChestRewardWhenPlayingTutorial(TYPE requestType, CALLBACK callbackFunc);

    // The four chest calls have the same signature and send the same fields. Pair each one with
    // its own request type, because a mismatch is not detected and the type wins.
    RequestRef f_Public_ViewChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                        CALLBACK callbackFunc);
    RequestRef f_Public_UnlockChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                          CALLBACK callbackFunc);
    RequestRef f_Public_OpenChestReward(TYPE requestType, int chestID, const std::string& chestKey,
                                        CALLBACK callbackFunc);
    RequestRef f_Public_OpenChestRewardUseRuby(TYPE requestType, int chestID, const std::string& chestKey,
                                               CALLBACK callbackFunc);
    RequestRef f_Public_OpenChestCampaign(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_OpenEggDailyQuest(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_OpenEggFree(TYPE requestType, CALLBACK callbackFunc);
    // The only egg call in this group with an argument; the rank's id is sent and also kept for
    // the handler.
    RequestRef f_Public_CR_GetRankRewardEgg(TYPE requestType, int rankID, CALLBACK callbackFunc);

    // CARD_ID is taken whole because its number, its card type and whether it is a troop are all
    // used.
    RequestRef f_Public_CR_UpgradeCard(TYPE requestType, CARD_ID cardID, CALLBACK callbackFunc);
    RequestRef f_Public_CR_BuyGold(TYPE requestType, int type, CALLBACK callbackFunc);
    // Both egg shop calls send the same "id" field, but only the view keeps the id in the record's
    // context.
    RequestRef f_Public_CR_ViewBuyEgg(TYPE requestType, int id, CALLBACK callbackFunc);
    RequestRef f_Public_CR_BuyEgg(TYPE requestType, int id, CALLBACK callbackFunc);
    RequestRef f_Public_CR_GetCardShopInfo(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_CR_CardShopBuy(TYPE requestType, int slotID, CALLBACK callbackFunc);

    RequestRef f_Public_CR_TopRank(TYPE requestType, CALLBACK callbackFunc);
    RequestRef f_Public_CR_ChangeName(TYPE requestType, const std::string& name, bool isSocialName,
                                      CALLBACK callbackFunc);
    RequestRef f_Public_CR_LinkDeviceGenerateCode(TYPE requestType, CALLBACK callbackFunc);
    // did is sent as given, so the caller decides which device id the code is checked with.
    RequestRef f_Public_CR_LinkDeviceVerifyCode(TYPE requestType, const std::string& keyCode, const std::string& did,
                                                CALLBACK callbackFunc);
    // Needs the social network service to hold a token and user id already; the Google call gets
    // both as arguments instead.
    RequestRef f_Public_CR_AuthenticationFacebook(TYPE requestType, const std::string& fbName, CALLBACK callbackFunc);
    RequestRef f_Public_CR_AuthenticationGoogle(TYPE requestType, const std::string& gpgAccessToken,
                                                const std::string& gpgUserID, const std::string& gpgName,
                                                CALLBACK callbackFunc);

    RequestRef f_Public_CR_GetDailyQuest(TYPE requestType, CALLBACK callbackFunc);
    // isShowAchievementDialog does not change what is sent. It travels in the context for the
    // handler's use.
    RequestRef f_Public_CR_GetAchievementsList(TYPE requestType, bool isShowAchievementDialog, CALLBACK callbackFunc);
    RequestRef f_Public_CR_ClaimAchievement(TYPE requestType, int achievementID, CALLBACK callbackFunc);

    // From here on the builders serve the room's side. Pass them HTTP_GSR types, since only those
    // are sent directly to the internal address.
    RequestRef f_Public_GSR_HostConnected(TYPE requestType, const std::string& roomID, CALLBACK callbackFunc);
    RequestRef f_Public_GSR_RequestBot(TYPE requestType, const std::string& userAliasID, JOB_TYPE botJobType,
                                       const std::string& roomID, CALLBACK callbackFunc);
    RequestRef f_Public_GSR_ServerCloseInstance(TYPE requestType, const std::string& roomID, CALLBACK callbackFunc);
    // Long runs of arguments with the same type: check the order at the call, as trader and thief
    // figures alternate and recordData, roomID and rankID are all strings.
    RequestRef f_Public_GSR_SaveRecord(TYPE requestType, JOB_TYPE winnerJobType, int mapID,
                                       const std::string& recordData, const std::string& roomID, int traderTotalEnergy,
                                       int thiefTotalEnergy, int traderTotalHead, int thiefTotalHead,
                                       int traderFirstTroopTime, int thiefFirstTroopTime, const std::string& rankID,
                                       CALLBACK callbackFunc);
    /// The room's id tells the master which match to count, even when the report comes late.
    RequestRef f_Public_GSR_QuestAndAchievement(TYPE requestType, const std::string& quest,
                                                const std::string& achievement, const std::string& roomID,
                                                CALLBACK callbackFunc);
    /// The aliases are those of the players whom the room seated, so that the master pays nobody else.
    RequestRef f_Public_GSR_ChestReward(TYPE requestType, JOB_TYPE winnerJobType, int mapID, const std::string& roomID,
                                        bool thiefDisconnect, bool tradeDisconnect, const std::string& tradeAliasID,
                                        const std::string& thiefAliasID, CALLBACK callbackFunc);
    RequestRef f_Public_GSR_CountEnergySearch(TYPE requestType, CALLBACK callbackFunc);
    /// Its context is the player's connection to the room.
    RequestRef f_Public_GSR_SeatPlayer(TYPE requestType, const std::string& roomID, const std::string& userAliasID,
                                       JOB_TYPE side, std::uint32_t connection, CALLBACK callbackFunc);

    /// Sends a record again, under its old request id.
    void f_Public_Retry(TYPE requestPackageType, const RequestRef& requestDataBase);

private:
    // The defaults let a request without fields or context leave them out; one with a context but
    // no fields must pass an empty form explicitly, as the achievements list does.
    RequestRef f_Private_Build(std::string_view builderName, TYPE requestType, CALLBACK callbackFunc,
                               platform::Form fields = {}, ARGUMENTS context = {});
    // Takes finished records only, and neither numbers nor alters them, which is why an id
    // survives a retry.
    void f_Private_HandOver(TYPE requestType, const RequestRef& request);
    /// "aid", once the master server has given one, and "did".
    platform::Form f_Private_Identity() const;

    // The next id to give out. It is a plain int without a lock, so builders should be called from
    // one thread at a time.
    int m_RequestCount = 0;
    // Copied into each record, so it must stay callable for as long as records are in use.
    CallBackFunc_ServerGeneralReturn m_Callback_GeneralFunction;
    Handle<cNetworkMasterServerRequestConnector> m_NetworkMasterConnector;
};

}  // namespace duskwend
