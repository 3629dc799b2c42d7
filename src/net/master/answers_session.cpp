// The answers that open and keep the session: login, relogin and the server's time.

#include "net/master/answer.h"
#include "net/master/request_connector.h"
#include "shell/log.h"
#include "shell/main.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/showing_menu.h"
#include "ui/menu/splash_screen.h"

namespace duskwend {
namespace {

using enum RESPONSE_TYPE;

/// A success without a token is none: applying it would empty the collection and the decks, and save that.
bool f_GrantsSession(const cAnswer& answer) {
    // The code is checked as well as the token, since a refusal may not log the player in even if
    // it carried one.
    return answer._code() == SUCCESS && !answer["data"]["token_id"].asString().empty();
}

// Login and relogin both pass through here, so the token, the alias and the server's time are
// renewed together.
void f_StoreSession(const Json& account) {
    cNetworkMasterServerRequestConnector& connector = *cNetworkMasterServerRequestConnector::Instance();
    connector.f_SetAccessToken(account["token_id"].asString());
    connector.f_SetAliasID(account["alias_id"].asString());
    cMain::Instance()->f_Public_SetTimeGetTime();
    f_Data().m_TimeManager.f_Public_DateTime_SetServerTime(account["login_time"].asString());
}

// The old cards are all removed before the new ones go in, so a card that the account no longer
// lists is gone afterwards. Callers check f_GrantsSession first for that reason.
void f_ReplaceCollection(const Json& account) {
    cCardManager& cards = f_Data().m_CardManager;
    cards.m_UserCards.f_Public_Remove_AllCards();
    for (const auto& [key, type] :
         {std::pair("card_char", CARD_TYPE::CHAR), std::pair("card_spell", CARD_TYPE::SPELL)}) {
        // The list that an entry stands in decides its card type; the entry itself only gives a
        // number, a level and the spare copies.
        for (const Json& held : account[key].items()) {
            // An entry that yields no card is skipped, and the rest of the list is still taken.
            if (const std::optional<CARD_ID> card = f_KnownCard(held["id"], type)) {
                cards.m_UserCards.f_Public_Set_CardData({*card, held["level"].asInt(), held["remain_card"].asInt()});
            }
        }
    }
    // Runs once, after both lists are in, so that the selected cards are matched with the finished
    // collection and not with a half-filled one.
    cards.f_Public_Common_SyncSelectedCardDataWithUserCardData();
}

// Zero means unfinished and resumes at the campaign level given; 1 means finished with the last
// egg still to take; 2 or more means finished with that egg taken.
void f_StoreTutorialProgress(const Json& account) {
    constexpr int k_Unfinished = 0;
    constexpr int k_FinalEggTaken = 2;
    // The fallback of -1 lies below both constants, so an answer without this field enters neither
    // branch and leaves the tutorial as it is.
    const int progress = account["tutorial_complete"].asInt(-1);
    if (progress == k_Unfinished) {
        cTutorialController::Instance()->f_Public_NotFinishedTutorialAtCampaignLevel(
            account["tutorial_campaign_level"].asInt());
    } else if (progress > k_Unfinished) {
        cTutorialController::Instance()->f_Public_FinishedTutorial(progress >= k_FinalEggTaken);
    }
}

// The presence of "free_weight" alone decides: with it the egg's times come from the answer,
// without it the egg starts a new day.
void f_StoreFreeEgg(const Json& lastEgg) {
    cFreeEggManager& freeEgg = f_Data().m_FreeEggManager;
    if (lastEgg.has("free_weight")) {
        freeEgg.f_Public_ResetTime(lastEgg["free_weight"].asInt(), lastEgg["open_time"].asString(),
                                   lastEgg["next_time"].asInt());
    } else {
        freeEgg.f_Public_ResetTime_NewDay();
    }
}

// Spreads one login answer over the managers that hold the player's data. It expects an answer
// that f_GrantsSession has accepted.
void f_StoreAccount(const cAnswer& answer) {
    const Json& account = answer["data"];
    cDataManager& data = f_Data();
    f_StoreSession(account);
    data.set_userName(account["name"].asString());
    data.set_isAlreadyChangeName(account["status_name"].asInt() == 1);
    data.m_UserAccountManager.f_Public_SetLevelAndEXPFromServer(account["level"].asInt(),
                                                                account["current_exp"].asInt());
    f_StoreFreeEgg(account["daily_chest"]);
    data.set_totalRankPoints(account["trophy_score"].asInt());
    f_StoreMoney(account);
    f_ReplaceCollection(account);
    // This takes the whole answer and not just its "data" part, unlike the steps around it.
    data.m_UserSlotDataManager.f_Public_ChangeNewSlotData(answer._root());
    // After the collection and the slots, against which the tutorial checks its step.
    f_StoreTutorialProgress(account);
    f_StoreQuest(account["quest"]);
    // Saving comes last, so that the local copy holds the whole account and not a mix of old and
    // new parts.
    data.f_Public_SaveDataToLocal();
}

}  // namespace

// A success without a token matches none of the named codes either, so it ends in the warning at
// the bottom and changes no stored data.
void Handler::f_CallBack_CR_LoginToServer(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    const bool onSplashScreen = cMain::Instance()->m_CurrentGS == GAME_STATE::SPLASH_SCREEN;
    if (f_GrantsSession(answer)) {
        // The splash screen is not told: it finds the token when its wait ends.
        f_StoreAccount(answer);
        f_RefreshMenu();
    } else if (answer._code() == LOGIN_DIFFERENT_VERSION) {
        // The menu and the splash screen are asked separately, because this answer can arrive
        // while either of them is up.
        if (f_ShowingMenu()) world().instantiate("dialog_mainmenu_different_version");
        if (onSplashScreen) GS_SplashScreen::Instance()->f_Public_DifferentVersion();
    } else if (answer._code() == SYSTEM_IN_MAINTAIN) {
        if (onSplashScreen) GS_SplashScreen::Instance()->f_Public_Maintain();
    } else if (answer._code() == LOGIN_BY_DIFFERENT_DEVICE) {
        cDialogController::Instance()->f_Public_ShowDialog(DIALOG_TYPE::LOGIN_DIFFERENT_DEVICE);
    } else {
        answer.f_Warn("Login to server!");
    }
}

// Takes only the session and the cards from the answer. Level, money, quests and tutorial progress
// are not read here, unlike at a login.
void Handler::f_CallBack_CR_ReloginToServer(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (f_GrantsSession(answer)) {
        f_StoreSession(answer["data"]);
        f_Trace(__func__, "aliasID = {}", m_NetworkMasterServerRequestConnector->_aliasID());
        f_ReplaceCollection(answer["data"]);
        f_Data().f_Public_SaveDataToLocal();
    } else if (answer._code() == SYSTEM_IN_MAINTAIN) {
        // Here maintenance goes through the general policy for answer codes, whereas a login tells
        // the splash screen itself.
        answer.f_ApplyCodePolicy();
    } else {
        answer.f_Warn("ReLogin to server!");
    }
}

void Handler::f_CallBack_CR_DateTime(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (answer.f_Accept()) f_Data().m_TimeManager.f_Public_DateTime_SetServerTime(answer["datetime"].asString());
}

}  // namespace duskwend
