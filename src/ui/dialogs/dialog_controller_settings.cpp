/*
 * Fills dialogs from their type and arguments, with f_Private_Fill as the switch that writes
 * simple ones itself and hands the rest to a method of their own. The settings and device-link
 * buttons have a separate refresh, which redraws whichever of the two dialogs is open. The link
 * code adds a timer: one method starts it, another shows the time left when called and ends it,
 * and a third replaces the code when it has expired.
 */
#include "data/data_manager.h"
#include "net/master/request_connector.h"
#include "shell/language_controller.h"
#include "shell/sound_controller.h"
#include "shell/text_controller.h"
#include "shell/ui_helpers.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

constexpr int k_TotalGoldPacks = 3;

/// Shows one of an element's two looks.
void f_ShowEither(NodeRef root, std::string_view usual, std::string_view other, bool isOther) {
    // Both looks are set on every call, so the element can change in either direction when a
    // dialog is refreshed.
    f_SetActive(root, usual, !isOther);
    f_SetActive(root, other, isOther);
}

void f_ShowAskDeviceButton(NodeRef dialogGO) {
    f_ShowEither(dialogGO, "bg/bg1/btn_link_device_ask_device", "bg/bg1/btn_link_device_ask_device_dummy",
                 cDataManager::Instance()->_isAlreadyLinkedDevice());
}

void f_ShowSettingsSwitches(NodeRef bg) {
    const cDataManager& data = *cDataManager::Instance();
    const cSoundController& sound = *cSoundController::Instance();
    // The sound flags mean "off": a paused music track shows btn_music_off.
    f_ShowEither(bg, "btn_music/btn_music_on", "btn_music/btn_music_off", sound.isPauseBGMusic());
    f_ShowEither(bg, "btn_sfx/btn_sfx_on", "btn_sfx/btn_sfx_off", sound.isStopSFX());
    f_ShowEither(bg, "btn_facebook/btn_facebook_connect", "btn_facebook/btn_facebook_connected",
                 data._isLinkedFacebook());
    f_ShowEither(bg, "btn_google/btn_google_connect", "btn_google/btn_google_connected", data._isLinkedGoogle());
    f_ShowEither(bg, "btn_change_name", "btn_change_name_dummy", data._isAlreadyChangeName());
    // Every language other than VIETNAM shows the English label.
    f_ShowEither(bg, "btn_language/txt_english", "btn_language/txt_vietnamese", data._language() == LANGUAGE::VIETNAM);
}

}  // namespace

// The meaning and number of the arguments depend on the type, so whoever opens a dialog must
// supply what its case reads here. Types without a case, such as CARD_INFO and EGG_INFO, are left
// as they are; their show methods fill them.
void cDialogController::f_Private_Fill(const DIALOG_DATA& dialog) {
    const NodeRef root = dialog.m_DialogGO;
    const ARGUMENTS& args = dialog.m_Args;
    switch (dialog.m_DialogType) {
        case SETTINGS: return f_Private_DialogSettings();
        case LINK_FACEBOOK_ALREADY:
        case LINK_GOOGLE_ALREADY: return f_SetValue(root, "bg/bg1/txt", args[0]._string());
        case LINK_FACEBOOK_SUCCESS:
        case LINK_GOOGLE_SUCCESS: return f_Private_DialogLinkSuccess(dialog);
        case LINK_FACEBOOK_ACCOUNT:
        case LINK_GOOGLE_ACCOUNT:
            f_SetValue(root, "bg/bg1/bg2/txt_name", args[1]._string());
            // Levels count from 0, so 4 is shown as 5. The sum is made in long long because the
            // largest int plus one would overflow.
            f_SetValue(root, "bg/bg1/bg2/txt_level", std::to_string(args[2]._int() + 1LL));
            return f_SetValue(root, "bg/bg1/bg2/txt_trophy", args[3]._int());
        case LINK_DEVICE: return f_ShowAskDeviceButton(root);
        case LINK_DEVICE_GENERATE_CODE: return f_Private_DialogLinkCode(dialog);
        // This argument is a text key and is translated here, unlike the code and the name in the
        // cases below.
        case LINK_DEVICE_NOTIFY: return f_SetText(root, "bg/bg1/txt_notify", f_Localised(args[0]._string()));
        case LINK_DEVICE_CONFIRM: return f_SetText(root, "bg/bg1/txt_code", args[0]._string());
        case CHANGE_NAME_CONFIRM: return f_SetText(root, "bg/bg1/txt_name", args[0]._string());
        case USER_PROFILE: return f_Private_DialogUserProfile(dialog);
        case CONFIRM_BUY_GOLD:
            for (int pack = 0; pack < k_TotalGoldPacks; ++pack) {
                // Leaves just the chosen pack visible: for argument 1, packs 0 and 2 are hidden.
                f_SetActive(root, fmt::format("bg/bg1/dummy_buy_gold{}", pack), pack == args[0]._int());
            }
            return;
        case RANK_INFO: return f_Private_DialogRank(dialog, true);
        case USER_LEVEL_UP:
            cDataManager::Instance()->set_isShowLevelUpDialog(false);
            return f_Private_UserLevelUp(dialog);
        case CONFIRM_BUY_CARD: return f_Private_Dialog_ConfirmBuyCard(dialog);
        default: return;
    }
}

void cDialogController::f_Private_DialogSettings() {
    const NodeRef root = f_Public_GetDialogGameObjectType(SETTINGS);
    if (!root) return;
    f_SetValue(root, "bg/txt_player_id", cNetworkMasterServerRequestConnector::Instance()->_aliasID());
    f_Public_Refresh_Button_State();
}

// Can be called whenever a link, sound or language state changes, as a dialog that isn't open is
// skipped.
void cDialogController::f_Public_Refresh_Button_State() {
    if (const NodeRef settings = f_Public_GetDialogGameObjectType(SETTINGS))
        f_ShowSettingsSwitches(settings->find("bg"));
    if (const NodeRef linkDevice = f_Public_GetDialogGameObjectType(LINK_DEVICE)) f_ShowAskDeviceButton(linkDevice);
}

void cDialogController::f_Private_DialogLinkSuccess(const DIALOG_DATA& dialog) {
    cTextController& message = *dialog.m_DialogGO->find("bg/bg1/txt")->get<cTextController>();
    message.f_SetValue(dialog.m_Args[0]._string());
    // The name is inserted into the finished text, so the value has to be set first; the other way
    // round, setting it would bring the placeholder back.
    message.f_SetText(f_ReplaceAll(message.f_GetText(), "#name#", cDataManager::Instance()->_userName()));
}

void cDialogController::f_Private_DialogLinkCode(const DIALOG_DATA& dialog) {
    f_SetText(dialog.m_DialogGO, "bg/bg1/bg2/txt_code", dialog.m_Args[0]._string());
    m_ValidCodeText = dialog.m_DialogGO->find("bg/bg1/txt_code_valid_value");
    // Argument 1 is how long the code stays valid. emplace destroys the timer of an earlier code,
    // so only the newest one counts. The callback captures this, which holds because the timer is
    // a member of the controller.
    m_ValidCodeTimerHandler.emplace(static_cast<float>(dialog.m_Args[1]._int()),
                                    [this] { f_Private_ValidCode_EndOfTimer(); });
    m_ValidCodeTimerHandler->f_Public_StartToCountingTime();
}

void cDialogController::f_Private_ViewCodeValid() {
    // When the text node has gone, the timer is dropped and the next line ends the call.
    if (!m_ValidCodeText) m_ValidCodeTimerHandler.reset();
    if (!m_ValidCodeTimerHandler) return;
    const float remaining = m_ValidCodeTimerHandler->f_Public_GetRemainWaitingTime();
    f_SetText(m_ValidCodeText, "", f_TimeText(remaining));
    if (remaining > 0) return;
    // The timer is reset last, so that the following calls return early instead of expiring the
    // code again.
    f_Private_ValidCode_EndOfTimer();
    m_ValidCodeTimerHandler.reset();
}

// May run from the timer's callback as well as from f_Private_ViewCodeValid; the text written is
// fixed, so a repeat changes nothing. The dialog is looked up afresh because it may have been
// closed in the meantime.
void cDialogController::f_Private_ValidCode_EndOfTimer() {
    const NodeRef root = f_Public_GetDialogGameObjectType(LINK_DEVICE_GENERATE_CODE);
    if (root) f_SetText(root, "bg/bg1/bg2/txt_code", "");
}

}  // namespace duskwend
