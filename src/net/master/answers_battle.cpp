// The answers before and after a battle: the match search, bots, and the rewards of battles played on this device.

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "net/master/answer.h"
#include "net/master/expire_controller.h"
#include "shell/log.h"
#include "shell/main.h"
#include "shell/maps.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

using enum RESPONSE_TYPE;

constexpr const char* k_ConnectRoutine = "f_CallBack_DelayTradeThiefSearch";
constexpr float k_ConnectDelay = 2;
constexpr int k_TutorialScore = 30;

cNetworkExpireController& f_Watchdog() {
    return *cNetworkExpireController::Instance();
}

bool f_IsSearchingAs(bool isThief) {
    return f_IsMenuSearching() && isThief == (f_Data()._jobType() == JOB_TYPE::ATTACKER);
}

void f_BeginBotBattle(const cAnswer& answer) {
    const std::string record = answer["record_data"].asString();
    // Or the previous bot, perhaps of the other side, would play again.
    if (record.empty()) return f_Watchdog().f_Public_Searching_NoBot();

    cDataManager& data = f_Data();
    cMain::Instance()->f_Public_LogEvent_AllCards(LOG_CARD_TYPE::PICK);
    f_Trace(__func__, "record_data = {} botkey = {}", record, answer["botkey"].asString());
    data.m_BotData.f_Public_SetRecordData(f_OtherSide(data._jobType()), 0, record);
    data.m_CardManager.f_Public_Common_CreatePlayingCards();
    data.set_playingMode(PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT);
    data.set_botKey(answer["botkey"].asString());
    data.set_currentMapIndex(f_KnownMap(answer["map"].asInt()));
    cMain::Instance()->f_Public_ChangeToActionPhase(data._currentMapIndex());
}

void f_ShowResult(bool isWin, int eggID, int score) {
    const Handle<GS_ActionPhase> battle = GS_ActionPhase::Instance();
    if (!battle || cMain::Instance()->m_CurrentGS != GAME_STATE::ACTION_PHASE) return;
    const JOB_TYPE ownSide = f_Data()._jobType();
    battle->f_Public_WinLose_ServerRequestWinLose(isWin ? ownSide : f_OtherSide(ownSide), eggID, isWin ? score : 0,
                                                  isWin ? 0 : score);
}

/// Returns the egg's id.
int f_StoreWonEgg(const cAnswer& answer) {
    cDataManager& data = f_Data();
    const int eggID = answer["chtid"].asInt();
    const int slot = answer["slot"].asInt();
    const int seconds = cUserSlotDataManager::f_Public_HatchingSeconds(answer["duration"].asFloat());
    if (data.m_UserSlotDataManager.f_Public_InsertNewSlot(eggID, answer["chtkey"].asString(), seconds,
                                                          data._currentMapIndex(), slot)) {
        data.m_NotificationManager.f_Public_Slot_AddNewEggSlot(slot - 1);
    }
    return eggID;
}

/// `wonOnDevice` is how the battle ended here, and `wonOnServer` what a successful answer says of it.
void f_ApplyBattleReward(const cAnswer& answer, bool wonOnDevice, bool wonOnServer, int score) {
    if (answer._code() != SUCCESS && answer._code() != FULL_SLOT_EGG) {
        // The battle must end all the same, unless the session-expired dialog is about to restart the game.
        if (answer._code() != TOKEN_EXPIRED) f_ShowResult(wonOnDevice, k_NoReward, 0);
        return answer.f_ApplyCodePolicy();
    }

    // The battle screen works out a rise in rank from the new total.
    f_Data().set_totalRankPoints(answer["trophy_score"].asInt());
    const bool bringsEgg = answer._code() == SUCCESS && wonOnServer;
    f_ShowResult(wonOnServer || answer._code() == FULL_SLOT_EGG, bringsEgg ? f_StoreWonEgg(answer) : k_NoEgg, score);
    f_Data().f_Public_SaveDataToLocal();
}

}  // namespace

void Handler::f_CallBack_CR_TradeSearch(const cRequestDataBase& requestData, const std::string& result) {
    f_Private_SearchAnswer(__func__, requestData, result);
}

void Handler::f_CallBack_CR_ThiefSearch(const cRequestDataBase& requestData, const std::string& result) {
    f_Private_SearchAnswer(__func__, requestData, result);
}

void Handler::f_Private_SearchAnswer(std::string_view handlerName, const cRequestDataBase& requestData,
                                     const std::string& result) {
    const cAnswer answer(handlerName, requestData, result);
    if (answer._code() == TOKEN_EXPIRED) return answer.f_ApplyCodePolicy();
    // A slow answer may find the search given up, or another one running for the other side.
    const bool isThief = requestData.m_RequestType == REQUEST_PACKAGE_TYPE::HTTP_CR_THIEF_SEARCH;
    if (!f_IsSearchingAs(isThief)) return;

    switch (answer._code()) {
        case SUCCESS:
            f_Data().set_currentMapIndex(f_KnownMap(answer["map"].asInt()));
            f_Watchdog().f_Public_Searching_GotServerReplyRoom();
            startRoutine(
                f_CallBack_DelayTradeThiefSearch(answer["ip"].asString(), answer["port"].asInt(),
                                                 answer["ticket"].asString(), answer["connect_code"].asString()),
                k_ConnectRoutine);
            break;
        case DATA_EMPTY: f_Watchdog().f_Public_Searching_NoBot(); break;
        case SEARCHING_RETURN_BOT_OUT_OF_RESOURCE:
            f_Watchdog().f_Public_Searching_GotServerReplyBot();
            f_BeginBotBattle(answer);
            break;
        case SEARCHING_RETURN_FULL_ENERGY_SEARCH:
            if (isThief) f_RefreshMenu();
            f_ShowingMenu()->f_Public_CancelSearch();
            break;
        default: answer.f_Warn();  // Maintenance too: the search's own timer shows the way out.
    }
}

Routine Handler::f_CallBack_DelayTradeThiefSearch(std::string ip, int port, std::string seatTicket,
                                                  std::string connectCode) {
    co_await waitSeconds(k_ConnectDelay);
    if (!f_IsMenuSearching()) co_return;
    cLog::Instance()->f_Debug(fmt::format("Connecting to server: IP = {} Port = {}", ip, port));
    // The timer first, so that an address which cannot even be tried ends in a bot as well.
    f_Watchdog().f_Public_Searching_ClickConnectToGameInstance(ip, port);
    // A malformed code gets no place in the room, and the search's own timer then ends in a bot.
    cNetworkGameServerController::Instance()->f_Public_ClientCommon_SettingAndStartClient(
        ip, port, seatTicket, f_ReadConnectCode(connectCode).value_or(0));
}

void Handler::f_Private_StopConnecting() {
    cancel(k_ConnectRoutine);
    f_Watchdog().f_Public_Searching_AbandonGameInstance();
    cNetworkGameServerController::Instance()->f_Public_DisconnectClient();
}

void Handler::f_CallBack_CR_Bot(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // By now the player may be searching as the other side, or be on the way to a room.
    const bool isCurrent = f_IsSearchingAs(*requestData.m_HTTP_Data.find("bottype") == "thief");
    if (answer.f_Accept()) {
        if (!isCurrent) return;
        f_Private_StopConnecting();
        f_BeginBotBattle(answer);
    } else if (isCurrent && answer._code() != TOKEN_EXPIRED && answer._code() != SYSTEM_IN_MAINTAIN) {
        f_Watchdog().f_Public_Searching_NoBot();
    }
}

void Handler::f_CallBack_CR_RequestChestRewardWhenPlayingWithBot(const cRequestDataBase& requestData,
                                                                 const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    // Stored here and with the reward, so a linked leader board is sent a bot battle's total twice.
    if (answer._code() == SUCCESS) f_Data().set_totalRankPoints(answer["trophy_score"].asInt());
    f_ApplyBattleReward(answer, *requestData.m_HTTP_Data.find("wflag") == "1", answer["win_type"].asString() == "win",
                        answer["rank_point"].asInt());
}

void Handler::f_CallBack_CR_RequestChestRewardWhenPlayingTutorial(const cRequestDataBase& requestData,
                                                                  const std::string& result) {
    // Only a won tutorial battle asks.
    const cAnswer answer(__func__, requestData, result);
    f_ApplyBattleReward(answer, true, true, answer["rank_point"].asInt(k_TutorialScore));
}

}  // namespace duskwend
