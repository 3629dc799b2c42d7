/*
 * Holds one fixed record per DIALOG_TYPE, with its name, a dialog identifier, what the back key
 * does and whether the dialog has its own opener. The records carry no type of their own: position
 * alone ties them to the enum, and the lookup uses the enum's value as index. Values outside the
 * table lead to the first record, NO_DIALOG. The table is constant and built at compile time, so
 * lookups need no setup and share no changing state.
 */
#include "ui/dialogs/dialog_type.h"

#include <iterator>

namespace duskwend {
namespace {

using enum DIALOG_INFO::BACK_KEY;
// Gives the last field a readable name in the table. Records are filled by position, so an entry
// that sets this flag must also write its back-key value, even CLOSES. Entries that stop earlier
// take the defaults declared in DIALOG_INFO for the fields they leave out.
constexpr bool k_OwnOpener = true;

/// In the order of DIALOG_TYPE.
constexpr DIALOG_INFO k_Dialogs[] = {
    {"NO_DIALOG", "", IGNORED},
    {"DIFFERENT_VERSION", "dialog_mainmenu_different_version", IGNORED},
    {"DIFFERENT_VERSION_CONFIRM", "dialog_mainmenu_different_version_confirm", IGNORED},
    {"MAINTAIN", "dialog_maintain", IGNORED},
    {"BETA_VERSION", "dialog_mainmenu_beta", IGNORED},
    {"EXIT_GAME", "dialog_exitgame"},
    {"BUY_MORE_RESOURCE", "dialog_mainmenu_buymoreresource"},
    {"CARD_INFO", "dialog_mainmenu_cardinfo", CLOSES, k_OwnOpener},
    {"CARD_UPGRADE_SCREEN", "dialog_mainmenu_cardinfo_upgrade", CLOSES, k_OwnOpener},
    {"CANT_LOGIN_TO_SERVER", "dialog_splashscreen_cant_login_to_server", IGNORED},
    {"SETTINGS", "dialog_mainmenu_settings"},
    {"EGG_INFO", "dialog_mainmenu_egginfo"},
    {"BUY_EGG_INFO", "dialog_mainmenu_buyegginfo"},
    {"REQUEST_TRY_AGAIN_WARNING", "dialog_connect_request_try_again", IGNORED},
    {"REQUEST_DISCONNECTED", "dialog_connect_request_disconnected"},
    {"SEARCH_DISCONNECTED", "dialog_connect_search_disconnected", IGNORED},
    {"SEARCH_NO_OPPONENT", "dialog_connect_search_no_opponent", IGNORED},
    {"AP_DISCONNECT_WHEN_END_GAME", "dialog_connect_ap_disconnected_end_game", IGNORED},
    {"AP_DISCONNECT_WHEN_PLAYING_ME", "dialog_connect_ap_disconnected_me", IGNORED},
    {"AP_DISCONNECT_WHEN_PLAYING_ME_WARNING", "dialog_connect_ap_disconnected_me_warning", IGNORED},
    {"AP_DISCONNECT_WHEN_PLAYING_OPPONENT", "dialog_connect_ap_disconnected_op", IGNORED},
    {"AP_WAITING_OPPONENT_LOADING", "dialog_connect_ap_waiting_opponent", IGNORED},
    {"COMMING_SOON", "dialog_mainmenu_comming_soon"},
    {"CREDIT", "dialog_mainmenu_credit"},
    {"LINK_FACEBOOK_FAILED", "dialog_connect_authentication_facebook_failed"},
    {"LINK_FACEBOOK_ALREADY", "dialog_connect_authentication_facebook_already"},
    {"LINK_FACEBOOK_SUCCESS", "dialog_connect_authentication_facebook_success"},
    {"LINK_FACEBOOK_ACCOUNT", "dialog_connect_authentication_facebook_account"},
    {"LINK_GOOGLE_FAILED", "dialog_connect_authentication_google_failed"},
    {"LINK_GOOGLE_ALREADY", "dialog_connect_authentication_google_already"},
    {"LINK_GOOGLE_SUCCESS", "dialog_connect_authentication_google_success"},
    {"LINK_GOOGLE_ACCOUNT", "dialog_connect_authentication_google_account", IGNORED},
    {"LINK_DEVICE", "dialog_mainmenu_link_device"},
    {"LINK_DEVICE_ASK_DEVICE", "dialog_mainmenu_link_device_ask_device"},
    {"LINK_DEVICE_GENERATE_CODE", "dialog_mainmenu_link_device_generate_code"},
    {"LINK_DEVICE_VERIFY_CODE", "dialog_mainmenu_link_device_verify_code"},
    {"LINK_DEVICE_NOTIFY", "dialog_mainmenu_link_device_notify"},
    {"LINK_DEVICE_CONFIRM", "dialog_mainmenu_link_device_confirm"},
    {"LOGIN_DIFFERENT_DEVICE", "dialog_mainmenu_different_login", IGNORED},
    {"SESSION_EXPIRED", "dialog_mainmenu_end_session", IGNORED},
    {"CHANGE_NAME", "dialog_mainmenu_change_name"},
    {"CHANGE_NAME_CONFIRM", "dialog_mainmenu_change_name_confirm"},
    {"CHANGE_NAME_ALREADY", "dialog_mainmenu_change_name_notify"},
    {"NOT_ENOUGH_GEM_TO_BUY_GOLD", "dialog_mainmenu_buygold"},
    {"USER_PROFILE", "dialog_mainmenu_player_profile"},
    {"LEADER_BOARD", "dialog_mainmenu_leader_board", CLOSES, k_OwnOpener},
    {"ACHIEVEMENTS", "dialog_mainmenu_achievements", CLOSES, k_OwnOpener},
    {"SEARCH_OUT_OF_ENERGY_THIEF", "dialog_mainmenu_search_end_of_energy_thief", IGNORED},
    {"SEARCH_OUT_OF_ENERGY_TRADER", "dialog_mainmenu_search_end_of_energy_trader", IGNORED},
    {"NOT_ENOUGH_GEM_TO_BUY_EGG", "dialog_mainmenu_buyegg_not_enough_gem"},
    {"RATING", "dialog_mainmenu_rating"},
    {"CONFIRM_BUY_GOLD", "dialog_mainmenu_buygold_confirm"},
    {"RANK_INFO", "dialog_mainmenu_rank"},
    {"USER_LEVEL_UP", "dialog_mainmenu_level_up"},
    {"USING_WIFI", "dialog_splashscreen_wifi", IGNORED},
    {"RANK_REWARD_ALREADY_TOOK", "dialog_mainmenu_rankreward_already_take"},
    {"RANK_REWARD_NOT_ENOUGH", "dialog_mainmenu_rankreward_not_enough"},
    {"CONFIRM_BUY_CARD", "dialog_mainmenu_buycard_confirm"},
    {"NOT_ENOUGH_GOLD_TO_BUY_CARD", "dialog_mainmenu_buycard_not_enough_gold"},
    {"ALREADY_BUY_THIS_CARD", "dialog_mainmenu_buycard_already_buy"},
    {"DONT_SELL_THIS_CARD_ON_SHOP", "dialog_mainmenu_buycard_not_have_this_card"},
    {"EGG_IS_HATCHING", "dialog_mainmenu_egg_is_hatching"},
    {"EGG_OPEN_FIRST", "dialog_mainmenu_egg_open_first"},
    {"LEAVE_OPEN_BETA", "dialog_thankyou_beta", QUITS},
    {"AP_WAITING_RESULT", "dialog_connect_ap_waiting_result", IGNORED},
};
// The array takes its size from its entries, so a type added to the count without a record here
// stops the build. Only the number is checked: two swapped records still compile, and each type
// would then get the other's dialog. A new record therefore has to go in at the same place as its
// enum value.
static_assert(std::size(k_Dialogs) == k_TotalDialogTypes);

}  // namespace

// Returns a reference into the static table, which stays valid for the whole run, so callers may
// keep it without copying. There is no failure result to test for; an unknown type is recognisable
// by the NO_DIALOG record.
const DIALOG_INFO& f_GetDialogInfo(DIALOG_TYPE dialogType) {
    const int index = static_cast<int>(dialogType);
    // Both ends are checked because the enum may have been cast from any number. -1 and
    // k_TotalDialogTypes itself give record 0, while k_TotalDialogTypes - 1 is the last valid
    // index and gives AP_WAITING_RESULT.
    return k_Dialogs[index >= 0 && index < k_TotalDialogTypes ? index : 0];
}

}  // namespace duskwend
