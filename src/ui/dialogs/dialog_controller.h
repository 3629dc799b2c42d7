#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/card_id.h"
#include "shell/arguments.h"
#include "shell/prelude.h"
#include "shell/time_handler.h"
#include "ui/dialogs/dialog_type.h"

namespace duskwend {

class cUserSlotData;

/// The one stack of modal dialogs. It makes each dialog from its template, draws it above those before it and fills it
/// from the player's data or an answer of the master server. It never reacts to a button: those report to the current
/// screen, which closes dialogs through this class.
///
/// The stack outlives scenes, but a dialog's object does not; a dialog whose object is gone counts as closed.
/// A type may be open several times, and every search by type takes the topmost.
class cDialogController : public PlainSingleton<cDialogController> {
public:
    struct DIALOG_DATA {
        DIALOG_TYPE m_DialogType = DIALOG_TYPE::NO_DIALOG;
        NodeRef m_DialogGO;
        ARGUMENTS m_Args;
    };

    // Opening

    void f_Public_ShowDialog(DIALOG_TYPE dialogType, const ARGUMENTS& args = {});
    void f_Public_ShowDialog_EggInfo(const Json& preview, const std::string& eggKey);
    /// Shop eggs count from 1.
    void f_Public_ShowDialog_BuyEggInfo(const Json& preview, int shopEggNumber);
    void f_Public_ShowDialog_LeaderBoard(const Json& answer);
    void f_Public_ShowDialog_Achievements(const Json& answer);
    void f_Public_ShowDialog_CardInfo(CARD_ID cardID);
    void f_Public_ShowDialog_CardUpgradeScreen(CARD_ID cardID);

    // Redrawing; each does nothing when its dialog is not open

    /// The switches of the settings and device-link dialogs.
    void f_Public_Refresh_Button_State();
    void f_Public_RefreshDialog_Achievement(int achievementID, int level, int currentCount, int targetCount);
    void f_Public_RefreshDialog_Rank();
    void f_Public_RefreshDialog_CardInfo();
    /// The countdowns of a hatching egg and of a link code.
    void f_Update();

    // Closing

    void f_Public_RemoveDialog(DIALOG_TYPE dialogType);
    void f_Public_RemoveLastDialog();
    void f_Public_RemoveAllDialog();
    void f_Public_ProcessBackKey();

    // Asking

    bool f_Public_CheckHasDialog() const { return f_Public_GetLastDialogType() != DIALOG_TYPE::NO_DIALOG; }
    bool f_Public_CheckExistDialogType(DIALOG_TYPE dialogType) const;
    DIALOG_TYPE f_Public_GetLastDialogType() const;
    NodeRef f_Public_GetLastDialogGameObject() const;
    NodeRef f_Public_GetDialogGameObjectType(DIALOG_TYPE dialogType) const;
    /// Shares its list with the open dialog.
    ARGUMENTS f_Public_GetDialogArgumentsType(DIALOG_TYPE dialogType) const;

private:
    // The stack (dialog_controller.cpp)
    DIALOG_DATA f_Private_AddDialogToList(DIALOG_TYPE dialogType, const ARGUMENTS& args);
    DIALOG_DATA f_Private_GetDialogData(DIALOG_TYPE dialogType) const;
    DIALOG_DATA f_Private_GetLastDialogData() const;
    void f_Private_Close(const DIALOG_DATA& dialog);
    static void f_Private_TellTutorial();

    // Settings, links and other small dialogs (dialog_controller_settings.cpp)
    void f_Private_Fill(const DIALOG_DATA& dialog);
    void f_Private_DialogSettings();
    void f_Private_DialogLinkCode(const DIALOG_DATA& dialog);
    static void f_Private_DialogLinkSuccess(const DIALOG_DATA& dialog);
    void f_Private_ViewCodeValid();
    void f_Private_ValidCode_EndOfTimer();

    // Eggs (dialog_controller_eggs.cpp)
    void f_Private_Home_ViewEggInfo(const Json& preview, const std::string& eggKey);
    void f_Private_Shop_ViewBuyEggInfo(const Json& preview, int shopEggNumber);
    void f_Private_Home_ViewEggInfo_CountTime();

    // The player's standing (dialog_controller_standing.cpp)
    void f_Private_LeaderBoard(const Json& answer);
    void f_Private_Achievements(const Json& answer);
    static void f_Private_DialogUserProfile(const DIALOG_DATA& dialog);
    static void f_Private_UserLevelUp(const DIALOG_DATA& dialog);
    static void f_Private_DialogRank(const DIALOG_DATA& dialog, bool autoScroll);

    // Cards (dialog_controller_cards.cpp)
    static void f_Private_CardInfo(CARD_ID cardID, NodeRef dialogGO);
    static void f_Private_CardUpgradeScreen(CARD_ID cardID, NodeRef dialogGO);
    void f_Private_Dialog_ConfirmBuyCard(const DIALOG_DATA& dialog);

    /// Bottom first.
    std::vector<DIALOG_DATA> m_DialogList;

    std::optional<cTimeHandler> m_ValidCodeTimerHandler;
    NodeRef m_ValidCodeText;

    /// One of the data hub's five slots, which last as long as the world.
    const cUserSlotData* m_OpenningSlotData = nullptr;
    NodeRef m_OpenningSlotTextTime;
    NodeRef m_OpenningSlotTextRuby;
};

}  // namespace duskwend
