#pragma once

#include <map>
#include <optional>
#include <string>

#include "ui/menu/main_menu.h"

namespace duskwend {

class cDataManager;
class cNetworkMasterServerRequestPackageHandler;
enum class DIALOG_TYPE;

/// One press of a button of the menu, or of a dialog above it. The button's name picks the action from a table; the
/// actions too long for a row, and belonging to no tab, are members here.
class cMainMenuButtons {
public:
    cMainMenuButtons(GS_MainMenu& menu, NodeRef button);

    /// A name that is not in the table belongs to something still to come, and says so.
    void f_Public_Run();

private:
    using PRESS = cMainMenuButtons;
    using ACTION = std::function<void(PRESS&)>;

    /// One button, or with a range a family such as "btn_deck0" to "btn_deck2".
    struct ROW {
        std::string_view m_Name;
        ACTION m_Action;
        std::optional<std::pair<int, int>> m_Numbers{};
    };
    using TABLE = std::map<std::string, ACTION, std::less<>>;

    static TABLE f_Private_BuildTable();
    static std::vector<ROW> f_Private_TabRows();
    static std::vector<ROW> f_Private_ShopRows();
    static std::vector<ROW> f_Private_SettingsRows();
    static std::vector<ROW> f_Private_AccountRows();
    static std::vector<ROW> f_Private_DialogRows();

    // The actions that many rows share
    static ACTION f_Opens(DIALOG_TYPE dialog);
    static ACTION f_Closes(DIALOG_TYPE dialog);
    static ACTION f_ShowsTab(GS_MainMenu::SCREEN_TYPE screen);
    static ACTION f_Switches(void (*setting)());
    static ACTION f_TellsAboutLinking(const char* textID);
    static ACTION f_OpensPage(std::string_view settingKey, std::string_view path = {});

    /// The number that the button's name ends in.
    int _number() const;
    /// What an element beside the button shows.
    std::string f_Private_TextBeside(std::string_view path) const;

    void f_Private_ClickOfferTile();
    void f_Private_CloseDialog();
    void f_Private_SwitchLanguage();

    void f_Private_ConnectGoogle();
    void f_Private_UnlinkGoogle();
    void f_Private_UnlinkFacebook();
    /// The signed-in identity belongs to another account, which the player goes on with.
    void f_Private_UseOldAccount();
    void f_Private_KeepThisAccount(void (PRESS::*unlink)());
    void f_Private_VerifyCode();
    void f_Private_ConfirmLinkDevice();

    void f_Private_LightStars();
    void f_Private_RateNow();
    void f_Private_WriteToSupport();

    GS_MainMenu& m_Menu;
    NodeRef m_Button;
    cDialogController& m_Dialogs;
    cDataManager& m_Data;
    Handle<cNetworkMasterServerRequestPackageHandler> m_Requests;
};

}  // namespace duskwend
