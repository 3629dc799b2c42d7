/*
 * Turns calls from screens and from the room into requests to the master server. An entry pairs a
 * request type with the package method that builds and sends it and the handler method that
 * applies its answer, and hands them to f_Private_Request with its own parameters. That template
 * starts the watchdog, drops the call if the type is already in flight, sends, and notes the
 * record in the cache that f_CallBack_NetworkControl_General and f_Public_Retry work on. Some
 * entries do work of their own first, such as ending an earlier connection attempt or reading the
 * room's id. OnInit has to run before a request is made, since it creates the package.
 */
#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "data/data_manager.h"
#include "net/master/answer.h"
#include "net/master/expire_controller.h"
#include "net/master/request_handler.h"
#include "net/master/request_package.h"
#include "platform/core/error.h"

namespace duskwend {
namespace {

using Package = cNetworkMasterServerRequestPackage;
using enum REQUEST_PACKAGE_TYPE;

/// The splash screen times the login itself, a search has timers of its own, and a room has no player to warn.
bool f_IsWatched(REQUEST_PACKAGE_TYPE type) {
    // A type left out of this list gets the general watchdog as well, so one that brings its own
    // timers has to be named here.
    return type != HTTP_CR_LOGIN && type != HTTP_CR_RELOGIN && type != HTTP_CR_TRADE_SEARCH &&
           type != HTTP_CR_THIEF_SEARCH && !f_IsInternalRequest(type);
}

}  // namespace

// Takes the builder and the handler as member pointers, so that one body serves requests with
// different parameters. The header only declares the template and its body is here, so entries
// that use it belong in this source file.
template <class Builder, class... Parameters>
void Handler::f_Private_Request(REQUEST_PACKAGE_TYPE type, Builder builder, ANSWER Handler::*handler,
                                const Parameters&... parameters) {
    // Comes before the watchdog starts, so that no timer runs for a request that cannot be sent.
    if (!m_NetworkMasterServerRequestPackage) throw platform::Error("{} before OnInit", f_RequestName(type));
    // Before the duplicate check: a player who taps again while the first request hangs is warned again.
    if (f_IsWatched(type)) cNetworkExpireController::Instance()->f_Public_Request_Start(type);
    // A type sent for each player stays out of the cache: several may be under way at once, and
    // f_Public_Retry finds no entry for them.
    const bool isCached = !f_IsSentForEachPlayer(type);
    // Removes only an entry whose request has failed; one in flight stays and makes the next line
    // return. After a failed chest opening, for example, the old entry goes and a new request is
    // sent. The check goes by type alone, so a request for chest 7 is dropped while the one for
    // chest 3 is in flight.
    if (isCached) f_Private_Cache_Clean(type);
    if (isCached && f_Private_Cache_CheckRequesting(type)) return;

    // Stays empty when the entry passes nullptr. The general callback tests for that before it
    // calls, whereas binding a null member pointer would give a callback that looks filled and
    // must not be called.
    CallBackFunc_ServerDetailReturn callback;
    if (handler) callback = std::bind_front(handler, this);
    // The builder receives the type, then the entry's parameters in their order, then the
    // callback. The parameters are references into the caller, valid only during this call, while
    // the answer comes in a later frame: what is needed then has to be copied into the record.
    const RequestRef request =
        std::invoke(builder, *m_NetworkMasterServerRequestPackage, type, parameters..., callback);
    // Noting the record after the sending works because the completion comes in a later frame. If
    // it came during the sending, it would find no entry to remove, and the one added here would
    // block the type from then on. Adding at the end also makes this the request that
    // f_Public_RetryLast picks.
    if (isCached) m_CachedRequestDataList.push_back({type, request, true});
}

void Handler::f_Public_ClientRequest_LoginToMasterServer(bool useOldVersion, bool isOtherDevice) {
    f_Private_Request(HTTP_CR_LOGIN, &Package::f_Public_CR_LoginToMasterServer, &Handler::f_CallBack_CR_LoginToServer,
                      useOldVersion, isOtherDevice);
}

// Has a type of its own and so a cache entry of its own: a login in flight does not make this call
// drop out.
void Handler::f_Public_ClientRequest_ReloginToMasterServer() {
    f_Private_Request(HTTP_CR_RELOGIN, &Package::f_Public_CR_ReloginToMasterServer,
                      &Handler::f_CallBack_CR_ReloginToServer);
}

void Handler::f_Public_ClientRequest_DateTime() {
    f_Private_Request(HTTP_CR_REQUEST_DATETIME, &Package::f_Public_CR_DateTime, &Handler::f_CallBack_CR_DateTime);
}

// The first two steps run even when the request is then dropped because a trade search is in
// flight; the answer to that earlier one then serves this call too.
void Handler::f_Public_ClientRequest_TradeSearch() {
    f_Private_StopConnecting();
    cNetworkExpireController::Instance()->f_Public_Searching_Start();
    f_Private_Request(HTTP_CR_TRADE_SEARCH, &Package::f_Public_CR_TradeSearch, &Handler::f_CallBack_CR_TradeSearch);
}

// Trade and thief searches are separate types, so the in-flight check does not hold one back for
// the other.
void Handler::f_Public_ClientRequest_ThiefSearch() {
    f_Private_StopConnecting();
    cNetworkExpireController::Instance()->f_Public_Searching_Start();
    f_Private_Request(HTTP_CR_THIEF_SEARCH, &Package::f_Public_CR_ThiefSearch, &Handler::f_CallBack_CR_ThiefSearch);
}

// Unlike the two searches, this starts no search timer: its type is watched, so f_Private_Request
// starts the general watchdog for it.
void Handler::f_Public_ClientRequest_Bot(const std::string& bottype) {
    f_Private_StopConnecting();
    f_Private_Request(HTTP_CR_BOT, &Package::f_Public_CR_Bot, &Handler::f_CallBack_CR_Bot, bottype);
}

void Handler::f_Public_ClientRequest_RequestChestRewardWhenPlayingWithBot(const std::string& botKey, bool isWin,
                                                                          const std::string& quests,
                                                                          const std::string& achievements) {
    f_Private_Request(
        HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_WITH_BOT, &Package::f_Public_RequestChestRewardWhenPlayingWithBot,
        &Handler::f_CallBack_CR_RequestChestRewardWhenPlayingWithBot, botKey, isWin, quests, achievements);
}

void Handler::f_Public_ClientRequest_RequestChestRewardWhenPlayingTutorial(bool isWin) {
    if (!isWin) {
        // The player lost, so the winner is the side opposite their own. The result goes to the
        // battle screen with no egg and without the cache or the watchdog being touched.
        const JOB_TYPE winner = f_OtherSide(cDataManager::Instance()->_jobType());
        GS_ActionPhase::Instance()->f_Public_WinLose_ServerRequestWinLose(winner, k_NoEgg, 0, 0);
        return;
    }
    f_Private_Request(HTTP_CR_REQUEST_EGG_REWARD_WHEN_PLAYING_TUTORIAL,
                      &Package::f_Public_RequestChestRewardWhenPlayingTutorial,
                      &Handler::f_CallBack_CR_RequestChestRewardWhenPlayingTutorial);
}

void Handler::f_Public_ClientRequest_ViewChestReward(int eggID, const std::string& eggKey) {
    f_Private_Request(HTTP_CR_VIEW_EGG_REWAWRD, &Package::f_Public_ViewChestReward,
                      &Handler::f_CallBack_CR_ViewChestReward, eggID, eggKey);
}

void Handler::f_Public_ClientRequest_UnlockChest(int chestID, const std::string& chestAlias) {
    f_Private_Request(HTTP_CR_UNLOCK_CHEST_REWARD, &Package::f_Public_UnlockChestReward,
                      &Handler::f_CallBack_CR_UnlockChest, chestID, chestAlias);
}

void Handler::f_Public_ClientRequest_OpenChest(int chestID, const std::string& chestAlias) {
    f_Private_Request(HTTP_CR_OPEN_CHEST_REWARD, &Package::f_Public_OpenChestReward, &Handler::f_CallBack_CR_OpenChest,
                      chestID, chestAlias);
}

// Opening with rubies is a type apart from f_Public_ClientRequest_OpenChest, so either can be sent
// while the other is in flight, even for the same chest.
void Handler::f_Public_ClientRequest_OpenChestUseRuby(int chestID, const std::string& chestAlias) {
    f_Private_Request(HTTP_CR_OPEN_CHEST_REWARD_USE_RUBY, &Package::f_Public_OpenChestRewardUseRuby,
                      &Handler::f_CallBack_CR_OpenChestUseRuby, chestID, chestAlias);
}

void Handler::f_Public_ClientRequest_OpenChestCampaign() {
    f_Private_Request(HTTP_CR_OPEN_EGG_CAMPAIGN, &Package::f_Public_OpenChestCampaign,
                      &Handler::f_CallBack_CR_OpenChestCampaign);
}

void Handler::f_Public_ClientRequest_OpenEggDailyQuest() {
    f_Private_Request(HTTP_CR_OPEN_EGG_DAILY_QUEST, &Package::f_Public_OpenEggDailyQuest,
                      &Handler::f_CallBack_CR_OpenEggDailyQuest);
}

void Handler::f_Public_ClientRequest_OpenEggFree() {
    f_Private_Request(HTTP_CR_OPEN_EGG_FREE, &Package::f_Public_OpenEggFree, &Handler::f_CallBack_CR_OpenEggFree);
}

void Handler::f_Public_ClientRequest_GetRankRewardEgg(int rankID) {
    f_Private_Request(HTTP_CR_GET_RANK_REWARD_EGG, &Package::f_Public_CR_GetRankRewardEgg,
                      &Handler::f_CallBack_CR_GetRankRewardEgg, rankID);
}

void Handler::f_Public_ClientRequest_UpgradeCard(CARD_ID cardID) {
    f_Private_Request(HTTP_CR_UPGRADE_CARD, &Package::f_Public_CR_UpgradeCard, &Handler::f_CallBack_CR_UpgradeCard,
                      cardID);
}

// The parameter is the caller's own number, passed on to the builder; it has nothing to do with
// the request type.
void Handler::f_Public_ClientRequest_BuyGold(int type) {
    f_Private_Request(HTTP_CR_BUY_GOLD, &Package::f_Public_CR_BuyGold, &Handler::f_CallBack_CR_BuyGold, type);
}

void Handler::f_Public_ClientRequest_ViewBuyEgg(int id) {
    f_Private_Request(HTTP_CR_VIEW_BUY_EGG, &Package::f_Public_CR_ViewBuyEgg, &Handler::f_CallBack_CR_ViewBuyEgg, id);
}

// To repeat a purchase that failed, f_Public_Retry sends the kept record again with its request
// id. Calling this entry instead discards that record and has the builder make another.
void Handler::f_Public_ClientRequest_BuyEgg(int id) {
    f_Private_Request(HTTP_CR_BUY_EGG, &Package::f_Public_CR_BuyEgg, &Handler::f_CallBack_CR_BuyEgg, id);
}

void Handler::f_Public_ClientRequest_GetCardShopInfo() {
    f_Private_Request(HTTP_CR_CARD_SHOP_INFO, &Package::f_Public_CR_GetCardShopInfo,
                      &Handler::f_CallBack_CR_GetCardShopInfo);
}

void Handler::f_Public_ClientRequest_CardShopBuy(int slotID) {
    f_Private_Request(HTTP_CR_CARD_SHOP_BUY, &Package::f_Public_CR_CardShopBuy, &Handler::f_CallBack_CR_CardShopBuy,
                      slotID);
}

void Handler::f_Public_ClientRequest_TopRank() {
    f_Private_Request(HTTP_CR_TOP_RANK, &Package::f_Public_CR_TopRank, &Handler::f_CallBack_CR_TopRank);
}

void Handler::f_Public_ClientRequest_ChangeName(const std::string& name, bool isSocialName) {
    f_Private_Request(HTTP_CR_CHANGE_NAME, &Package::f_Public_CR_ChangeName, &Handler::f_CallBack_CR_ChangeName, name,
                      isSocialName);
}

void Handler::f_Public_ClientRequest_LinkDeviceGenerateCode() {
    f_Private_Request(HTTP_CR_LINK_DEVICE_GENERATE_CODE, &Package::f_Public_CR_LinkDeviceGenerateCode,
                      &Handler::f_CallBack_CR_LinkDeviceGenerateCode);
}

void Handler::f_Public_ClientRequest_LinkDeviceVerifyCode(const std::string& code, const std::string& did) {
    f_Private_Request(HTTP_CR_LINK_DEVICE_VERIFY_CODE, &Package::f_Public_CR_LinkDeviceVerifyCode,
                      &Handler::f_CallBack_CR_LinkDeviceVerifyCode, code, did);
}

void Handler::f_Public_ClientRequest_AuthenticationFacebook(const std::string& fbName) {
    f_Private_Request(HTTP_CR_AUTHENTICATION_FACEBOOK, &Package::f_Public_CR_AuthenticationFacebook,
                      &Handler::f_CallBack_CR_AuthenticationFacebook, fbName);
}

void Handler::f_Public_ClientRequest_AuthenticationGoogle(const std::string& gpgAccessToken,
                                                          const std::string& gpgUserID, const std::string& gpgName) {
    f_Private_Request(HTTP_CR_AUTHENTICATION_GOOGLE, &Package::f_Public_CR_AuthenticationGoogle,
                      &Handler::f_CallBack_CR_AuthenticationGoogle, gpgAccessToken, gpgUserID, gpgName);
}

void Handler::f_Public_ClientRequest_GetDailyQuest() {
    f_Private_Request(HTTP_CR_GET_DAILY_QUEST, &Package::f_Public_CR_GetDailyQuest,
                      &Handler::f_CallBack_CR_GetDailyQuest);
}

// A second call while the first is in flight is dropped together with its flag, so the first call
// decides about the dialog.
void Handler::f_Public_ClientRequest_GetAchievementsList(bool isShowAchievementDialog) {
    f_Private_Request(HTTP_CR_GET_ACHIEVEMENTS_LIST, &Package::f_Public_CR_GetAchievementsList,
                      &Handler::f_CallBack_CR_GetAchievementsList, isShowAchievementDialog);
}

void Handler::f_Public_ClientRequest_ClaimAchievement(int achievementID) {
    f_Private_Request(HTTP_CR_CLAIM_ACHIEVEMENT, &Package::f_Public_CR_ClaimAchievement,
                      &Handler::f_CallBack_CR_ClaimAchievement, achievementID);
}

// No handler: an answer only clears the cache entry, and a failure is logged without the room
// being told.
void Handler::f_Public_GSRMS_HostConnected(const std::string& roomID) {
    f_Private_Request(HTTP_GSR_HOST_CONNECTED, &Package::f_Public_GSR_HostConnected, nullptr, roomID);
}

void Handler::f_Public_GSRMS_RequestBot(const std::string& userAliasID, JOB_TYPE botJobType,
                                        const std::string& roomID) {
    f_Private_Request(HTTP_GSR_REQUEST_BOT, &Package::f_Public_GSR_RequestBot, &Handler::f_CallBack_GSR_RequestBot,
                      userAliasID, botJobType, roomID);
}

// The handler matters on failure too: the general callback then gives it an empty answer. With
// nullptr here, an unreachable master would leave the instance without that signal to exit.
void Handler::f_Public_GSRMS_ServerCloseInstance(const std::string& roomID) {
    f_Private_Request(HTTP_GSR_REMOVE_ROOM, &Package::f_Public_GSR_ServerCloseInstance,
                      &Handler::f_CallBack_GSR_ExitServer, roomID);
}

void Handler::f_Public_GSRMS_SaveRecord(JOB_TYPE winnerJobType, int mapID, const std::string& recordData,
                                        int traderTotalEnergy, int thiefTotalEnergy, int traderTotalHead,
                                        int thiefTotalHead, int traderFirstTroopTime, int thiefFirstTroopTime,
                                        const std::string& rankID) {
    // The record takes the room id that the controller holds at this moment. In the call below it
    // stands between the record data and the energies, not where this entry's own parameters would
    // suggest; the integers after it are matched by position alone, so swapping two of them would
    // still compile.
    const std::string roomID = cNetworkGameServerController::Instance()->_currentRoomID();
    f_Private_Request(HTTP_GSR_SAVE_RECORD, &Package::f_Public_GSR_SaveRecord, nullptr, winnerJobType, mapID,
                      recordData, roomID, traderTotalEnergy, thiefTotalEnergy, traderTotalHead, thiefTotalHead,
                      traderFirstTroopTime, thiefFirstTroopTime, rankID);
}

void Handler::f_Public_GSRMS_QuestAndAchievement(const std::string& quest, const std::string& achievement) {
    // Read once, when the report is made. A resend repeats the same record and does not come
    // through here again.
    const std::string roomID = cNetworkGameServerController::Instance()->_currentRoomID();
    f_Private_Request(HTTP_GSR_QUEST_AND_ACHIEVEMENT, &Package::f_Public_GSR_QuestAndAchievement,
                      &Handler::f_CallBack_GSR_QuestAndAchievement, quest, achievement, roomID);
}

void Handler::f_Public_GSRMS_RequestChestReward(JOB_TYPE winnerJobType, int mapID, const std::string& roomID,
                                                bool thiefDisconnect, bool tradeDisconnect) {
    const cNetworkGameServerController& room = *cNetworkGameServerController::Instance();
    // Both ids are copied now, while the room's player data is at hand, since this request may be
    // sent again long after. The protector's id goes out as the trade side's and the attacker's as
    // the thief's.
    const std::string tradeAliasID = room.f_Public_GetPlayerData(JOB_TYPE::PROTECTOR).m_AliasID;
    const std::string thiefAliasID = room.f_Public_GetPlayerData(JOB_TYPE::ATTACKER).m_AliasID;
    // The disconnect flags go thief first, the alias ids trade first. Within each pair the types
    // are the same, so a mix-up would compile and credit the wrong side.
    f_Private_Request(HTTP_GSR_CHEST_REWARD, &Package::f_Public_GSR_ChestReward,
                      &Handler::f_CallBack_GSR_RequestChestReward, winnerJobType, mapID, roomID, thiefDisconnect,
                      tradeDisconnect, tradeAliasID, thiefAliasID);
}

void Handler::f_Public_GSRMS_CountEnergySearch() {
    f_Private_Request(HTTP_GSR_COUNT_ENERGY_SEARCH, &Package::f_Public_GSR_CountEnergySearch, nullptr);
}

// The connection travels with the request because several players may be waiting at once, and the
// alias id alone does not say which connection asked. If the sending fails, the handler still
// runs, with an empty answer.
void Handler::f_Public_GSRMS_SeatPlayer(const std::string& roomID, const std::string& userAliasID, JOB_TYPE side,
                                        std::uint32_t connection) {
    f_Private_Request(HTTP_GSR_SEAT_PLAYER, &Package::f_Public_GSR_SeatPlayer, &Handler::f_CallBack_GSR_SeatPlayer,
                      roomID, userAliasID, side, connection);
}

}  // namespace duskwend
