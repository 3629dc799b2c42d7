// The actions that the button table refers to.

#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "net/master/request_handler.h"
#include "platform/services/device.h"
#include "platform/services/games_service.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "shell/language_controller.h"
#include "shell/main.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/links.h"
#include "ui/menu/main_menu_buttons.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// Supplies the actions that the button table stores: small factories for patterns that many rows
// share, and members for longer work. Both act on the press object, which brings the menu, the
// pressed button, the dialogs and the data. Dialogs also carry state between presses: a link code
// or an account travels as a dialog's arguments and is read back when the player confirms. The
// unlink actions change only the service and its flag, and leave saving to their callers.
constexpr float k_SignInDelay = 1;
constexpr std::size_t k_LinkCodeLength = 16;
constexpr int k_RatingStars = 5;

// Stars count from 0, so the five are "btn_rate0" to "btn_rate4".
NodeRef f_Star(NodeRef ratingDialog, int star) {
    return ratingDialog->find(fmt::format("bg/bg1/bg2/bg3/btn_rate{}/icon_star_yellow", star));
}

/// Opens a draft to the support address, which tells support whose account it is about.
void f_OpenMail(std::string_view subject, std::string_view opening, std::string_view invitation) {
    // The opening runs straight into "Sent from", so it has to be empty or end in its own line
    // break.
    const std::string body = fmt::format("{}Sent from: {}\nID: {}\n----------------------\n{}\n", opening,
                                         world().service<platform::Device>().model(),
                                         cNetworkMasterServerRequestConnector::Instance()->_aliasID(), invitation);
    f_OpenSupportMail(subject, body);
}

}  // namespace

// The dialog type is captured by value, because the action lives in the table long after this
// call.
cMainMenuButtons::ACTION cMainMenuButtons::f_Opens(DIALOG_TYPE dialog) {
    return [dialog](PRESS& p) { p.m_Dialogs.f_Public_ShowDialog(dialog); };
}

cMainMenuButtons::ACTION cMainMenuButtons::f_Closes(DIALOG_TYPE dialog) {
    return [dialog](PRESS& p) { p.m_Dialogs.f_Public_RemoveDialog(dialog); };
}

// Pressing the tab that is already showing does nothing, so it is not filled again.
cMainMenuButtons::ACTION cMainMenuButtons::f_ShowsTab(GS_MainMenu::SCREEN_TYPE screen) {
    return [screen](PRESS& p) {
        if (!p.m_Menu.f_Private_ScreenRoot(screen)->isActive()) p.m_Menu.f_Private_ChangeScreen(screen);
    };
}

// The setting changes first, so that the refresh draws the buttons in their new state. A plain
// function pointer is taken, so the setting must be a static member or a free function.
cMainMenuButtons::ACTION cMainMenuButtons::f_Switches(void (*setting)()) {
    return [setting](PRESS& p) {
        setting();
        p.m_Dialogs.f_Public_Refresh_Button_State();
    };
}

// Only the pointer is kept, so the text ID must outlive the table, as a string literal does.
cMainMenuButtons::ACTION cMainMenuButtons::f_TellsAboutLinking(const char* textID) {
    return [textID](PRESS& p) { p.m_Dialogs.f_Public_ShowDialog(LINK_DEVICE_NOTIFY, {textID}); };
}

// The views are stored without a copy of their characters, so both arguments need storage that
// lasts as long as the table.
cMainMenuButtons::ACTION cMainMenuButtons::f_OpensPage(std::string_view settingKey, std::string_view path) {
    return [settingKey, path](PRESS&) { f_OpenLink(settingKey, path); };
}

// The path starts at the button's parent. The text comes back as a copy, so it stays valid if the
// dialog is removed afterwards.
std::string cMainMenuButtons::f_Private_TextBeside(std::string_view path) const {
    return m_Button->parent()->find(path)->get<platform::ui::Text>()->text();
}

void cMainMenuButtons::f_Private_ClickOfferTile() {
    // The tile's own purchased mark decides, so a bought offer never reaches the shop code from
    // here.
    if (m_Button->find("dummy_purchased")->isActive()) return m_Dialogs.f_Public_ShowDialog(ALREADY_BUY_THIS_CARD);
    m_Menu.f_Private_Shop_ClickCardOffer(_number());
}

void cMainMenuButtons::f_Private_CloseDialog() {
    // While dialogs are open, the button closes the last one, whichever window it sits on.
    if (m_Dialogs.f_Public_CheckHasDialog()) return m_Dialogs.f_Public_RemoveLastDialog();
    // The button is on a window that the dialog stack does not know.
    m_Button->find("../..")->destroy();
}

void cMainMenuButtons::f_Private_SwitchLanguage() {
    // The choice flips between two languages, and whatever is not English becomes English. It is
    // stored before the buttons are refreshed and the language controller is told.
    m_Data.set_language(m_Data._language() == LANGUAGE::ENGLISH ? LANGUAGE::VIETNAM : LANGUAGE::ENGLISH);
    m_Dialogs.f_Public_Refresh_Button_State();
    cLanguageController::Instance()->f_Public_ChangeLanguage();
}

void cMainMenuButtons::f_Private_ConnectGoogle() {
    m_Menu.f_Private_Social_ConnectGoogle(k_SignInDelay);
}

// The sign-out and the flag belong together. Nothing is written to local storage here, so each
// caller has to save.
void cMainMenuButtons::f_Private_UnlinkGoogle() {
    world().service<platform::GamesService>().signOut();
    m_Data.set_isLinkedGoogle(false);
}

void cMainMenuButtons::f_Private_UnlinkFacebook() {
    world().service<platform::SocialNetwork>().logOut();
    m_Data.set_isLinkedFacebook(false);
}

void cMainMenuButtons::f_Private_UseOldAccount() {
    // The other service's link was made for the account that is being left.
    ARGUMENTS account;
    // The open dialog tells which service the player signed in with, and its first argument is the
    // account's ID. It has to be read before the dialog is removed below.
    if (m_Dialogs.f_Public_CheckExistDialogType(LINK_FACEBOOK_ACCOUNT)) {
        account = m_Dialogs.f_Public_GetDialogArgumentsType(LINK_FACEBOOK_ACCOUNT);
        m_Data.set_isLinkedFacebook(true);
        if (m_Data._isLinkedGoogle()) f_Private_UnlinkGoogle();
    }
    if (m_Dialogs.f_Public_CheckExistDialogType(LINK_GOOGLE_ACCOUNT)) {
        account = m_Dialogs.f_Public_GetDialogArgumentsType(LINK_GOOGLE_ACCOUNT);
        m_Data.set_isLinkedGoogle(true);
        if (m_Data._isLinkedFacebook()) f_Private_UnlinkFacebook();
    }
    m_Dialogs.f_Public_RemoveLastDialog();
    // With neither link dialog open, there are no arguments and the current ID stays.
    if (account._count() > 0) cNetworkMasterServerRequestConnector::Instance()->f_SetAliasID(account[0]._string());
    // The restart comes last, so that the changed link flags are already saved.
    m_Data.f_Public_SaveDataToLocal();
    cMain::Instance()->f_Public_RestartGame();
}

// The member pointer selects the service, so one body serves both refusals. Unlinking precedes the
// save, which then stores the cleared flag.
void cMainMenuButtons::f_Private_KeepThisAccount(void (PRESS::*unlink)()) {
    (this->*unlink)();
    m_Dialogs.f_Public_RemoveLastDialog();
    m_Data.f_Public_SaveDataToLocal();
}

void cMainMenuButtons::f_Private_VerifyCode() {
    const std::string code = f_Private_TextBeside("bg2/txt_code");
    // Decoded characters are counted, not bytes, so a character of three bytes counts once. A code
    // of 15 or 17 characters gets the notice, and one of 16 goes on to the confirmation, from
    // where f_Private_ConfirmLinkDevice sends it.
    if (platform::ui::decodeUtf8(code).size() == k_LinkCodeLength) {
        m_Dialogs.f_Public_ShowDialog(LINK_DEVICE_CONFIRM, {code});
    } else {
        m_Dialogs.f_Public_ShowDialog(LINK_DEVICE_NOTIFY, {"txt_link_device_notify2"});
    }
}

void cMainMenuButtons::f_Private_ConfirmLinkDevice() {
    // The code exists only as this dialog's argument, so without the dialog there is nothing to
    // send.
    if (!m_Dialogs.f_Public_CheckExistDialogType(LINK_DEVICE_CONFIRM)) return;
    // Held as a copy, which the removal of the dialog below does not touch.
    const ARGUMENTS args = m_Dialogs.f_Public_GetDialogArgumentsType(LINK_DEVICE_CONFIRM);
    m_Requests->f_Public_ClientRequest_LinkDeviceVerifyCode(args[0]._string(),
                                                            cNetworkMasterServerRequestConnector::Instance()->_UDID());
    m_Dialogs.f_Public_RemoveDialog(LINK_DEVICE_CONFIRM);
}

void cMainMenuButtons::f_Private_LightStars() {
    const NodeRef dialog = m_Dialogs.f_Public_GetDialogGameObjectType(RATING);
    if (!dialog) return;
    // The working rate button replaces its dummy once a star has been chosen.
    f_SetActive(dialog, "bg/bg1/btn_rate_now", true);
    f_SetActive(dialog, "bg/bg1/dummy_btn_rate_now", false);
    // Stars light up to and including the pressed one: "btn_rate2" lights stars 0, 1 and 2 and
    // darkens 3 and 4.
    for (int star = 0; star < k_RatingStars; ++star) f_Star(dialog, star)->setActive(star <= _number());
}

void cMainMenuButtons::f_Private_RateNow() {
    const NodeRef dialog = m_Dialogs.f_Public_GetDialogGameObjectType(RATING);
    if (!dialog) return;
    // The rating counts as finished whichever way the player is sent next.
    m_Data.m_RatingManager.f_Public_FinishRating();
    // The choice is stored nowhere but in the lit stars. They light from the left, so a lit last
    // star means all five, and fewer lead to a mail. The dialog must therefore stay until this has
    // been read.
    if (f_Star(dialog, k_RatingStars - 1)->isActive()) {
        f_OpenLink("store_url");
    } else {
        f_OpenMail("Brisken Klomar feedback",
                   "We'd love to know how we make Brisken Klomar: Duskwend better.\n----------------------\n",
                   "Share your feedback here...");
    }
    m_Dialogs.f_Public_RemoveDialog(RATING);
}

void cMainMenuButtons::f_Private_WriteToSupport() {
    f_OpenMail("Brisken Klomar Help", "", "What do you need support? Write it here...");
    m_Dialogs.f_Public_RemoveDialog(RATING);
}

}  // namespace duskwend
