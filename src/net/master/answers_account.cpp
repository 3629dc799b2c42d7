// The answers about who the player is: the leader board, the name, a second device and the outside accounts.

#include "net/master/answer.h"
#include "net/master/request_connector.h"
#include "platform/core/display_name.h"
#include "platform/services/games_service.h"
#include "shell/main.h"
#include "ui/menu/showing_menu.h"

namespace duskwend {
namespace {

using enum RESPONSE_TYPE;

void f_CloseMenuDialog(DIALOG_TYPE type) {
    if (f_ShowingMenu()) cDialogController::Instance()->f_Public_RemoveDialog(type);
}

/// The buttons of the settings dialogs show the flags, so this comes after a flag has been set.
void f_RedrawAndSave() {
    if (f_ShowingMenu()) cDialogController::Instance()->f_Public_Refresh_Button_State();
    f_Data().f_Public_SaveDataToLocal();
}

void f_ShowLinkNotice(const char* textID) {
    f_ShowMenuDialog(DIALOG_TYPE::LINK_DEVICE_NOTIFY, {textID});
}

/// Offers the outside account's name when the player goes by another.
void f_ShowLinked(DIALOG_TYPE successDialog, const cRequestDataBase& request) {
    if (request.m_Args[0]._string() != f_Data()._userName()) f_ShowMenuDialog(successDialog, request.m_Args);
    f_RefreshMenu();
    f_RedrawAndSave();
}

/// The game account that already owns the outside account.
ARGUMENTS f_OtherAccount(const cAnswer& answer) {
    return {answer["alias_id"].asString(), answer["name"].asString(), answer["level"].asInt(), answer["rank"].asInt()};
}

}  // namespace

void Handler::f_CallBack_CR_TopRank(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    if (answer.f_Accept() && f_ShowingMenu())
        cDialogController::Instance()->f_Public_ShowDialog_LeaderBoard(answer._root());
}

void Handler::f_CallBack_CR_LinkDeviceGenerateCode(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    switch (answer._code()) {
        case SUCCESS:
            f_ShowMenuDialog(DIALOG_TYPE::LINK_DEVICE_GENERATE_CODE,
                             {answer["key_code"].asString(), answer["expired"].asInt()});
            break;
        case LIMIT_GENERATE_CODE_IN_DAY: f_ShowLinkNotice("txt_link_device_notify1"); break;
        case LINKED_DEVICE_ALREADY:
            f_CloseMenuDialog(DIALOG_TYPE::LINK_DEVICE);
            f_ShowLinkNotice("txt_link_device_notify5");
            f_Data().set_isAlreadyLinkedDevice(true);
            f_RedrawAndSave();
            break;
        default: answer.f_ApplyCodePolicy();
    }
}

void Handler::f_CallBack_CR_LinkDeviceVerifyCode(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    switch (answer._code()) {
        case SUCCESS: break;
        case WRONG_CODE: return f_ShowLinkNotice("txt_link_device_notify2");
        case VERIFY_MY_SELF: return f_ShowLinkNotice("txt_link_device_notify3");
        case LINK_CODE_EXPIRED: return f_ShowLinkNotice("txt_link_device_notify4");
        default: return answer.f_ApplyCodePolicy();
    }
    const std::string aliasID = answer["alias_id"].asString();
    if (aliasID.empty()) return answer.f_Warn();

    // The restart reloads the save, and so logs in as the account that made the code.
    m_NetworkMasterServerRequestConnector->f_SetAliasID(aliasID);
    f_Data().set_isLinkedFacebook(false);
    f_Data().set_isLinkedGoogle(false);
    f_Data().f_Public_SaveDataToLocal();
    cMain::Instance()->f_Public_RestartGame();
}

void Handler::f_CallBack_CR_ChangeName(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    const bool wasUsedUp = answer._code() == CHANGE_NAME_ALREADY;
    if (!wasUsedUp && !answer.f_Accept()) return;

    // Taking an outside account's name does not use up the player's one rename.
    const bool isSocialName = requestData.m_Args[1]._bool();
    if (wasUsedUp || !isSocialName) f_Data().set_isAlreadyChangeName(true);
    f_CloseMenuDialog(DIALOG_TYPE::CHANGE_NAME);
    f_CloseMenuDialog(DIALOG_TYPE::CHANGE_NAME_CONFIRM);
    if (wasUsedUp) {
        f_ShowMenuDialog(DIALOG_TYPE::CHANGE_NAME_ALREADY);
    } else {
        // The master keeps the name with its spaces tidied, as every other player sees it.
        f_Data().set_userName(platform::cleanDisplayName(requestData.m_Args[0]._string()));
        f_RefreshMenu();
    }
    f_RedrawAndSave();
}

void Handler::f_CallBack_CR_AuthenticationGoogle(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    auto& gamesService = world().service<platform::GamesService>();
    switch (answer._code()) {
        case SUCCESS:
            f_Data().set_isLinkedGoogle(true);
            f_ShowLinked(DIALOG_TYPE::LINK_GOOGLE_SUCCESS, requestData);
            break;
        case AUTHENTICATION_RELOAD_DATA:
            if (f_ShowingMenu()) return f_ShowMenuDialog(DIALOG_TYPE::LINK_GOOGLE_ACCOUNT, f_OtherAccount(answer));
            // The player cannot be asked now, so the sign-in is taken back.
            gamesService.signOut();
            f_Data().set_isLinkedGoogle(false);
            f_Data().f_Public_SaveDataToLocal();
            break;
        case AUTHENTICATION_ALREADY_LINKED:
            f_ShowMenuDialog(DIALOG_TYPE::LINK_GOOGLE_ALREADY, {answer["name"].asString()});
            gamesService.signOut();
            break;
        default: answer.f_ApplyCodePolicy();
    }
}

void Handler::f_CallBack_CR_AuthenticationFacebook(const cRequestDataBase& requestData, const std::string& result) {
    const cAnswer answer(__func__, requestData, result);
    switch (answer._code()) {
        case SUCCESS:
            f_Data().set_isLinkedFacebook(true);
            f_ShowLinked(DIALOG_TYPE::LINK_FACEBOOK_SUCCESS, requestData);
            break;
        case AUTHENTICATION_RELOAD_DATA:
            f_ShowMenuDialog(DIALOG_TYPE::LINK_FACEBOOK_ACCOUNT, f_OtherAccount(answer));
            break;
        case AUTHENTICATION_ALREADY_LINKED:
            f_ShowMenuDialog(DIALOG_TYPE::LINK_FACEBOOK_ALREADY, {answer["name"].asString()});
            break;
        default: answer.f_ApplyCodePolicy();
    }
}

}  // namespace duskwend
