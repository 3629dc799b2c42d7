// The table from button name to action.

#include "ui/menu/main_menu_buttons.h"

#include "data/data_manager.h"
#include "net/master/request_handler.h"
#include "platform/core/settings.h"
#include "platform/services/games_service.h"
#include "shell/main.h"
#include "shell/sound_controller.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/menu_views.h"

namespace duskwend {

using enum DIALOG_TYPE;
using enum GS_MainMenu::SCREEN_TYPE;

// Turns a press into an action found by the button's name. A press first passes the scene and
// tutorial checks and plays its sound, then a short-lived cMainMenuButtons is made for it and
// looks the name up. The table is built once, on the first lookup, from five groups of rows, and a
// row with a range becomes one entry per number. Stored actions know nothing of a particular press
// and receive it as their argument. The press object is gone when f_Public_Run returns, so work
// that goes on later must not hold on to it.
void GS_MainMenu::f_Public_ButtonUnclicked(NodeRef btnGO) {
    // Once a change of scene has begun, further presses are dropped, so none can start a second
    // action on the menu being left.
    if (m_IsChangingScene) return;
    cTutorialController& tutorial = *cTutorialController::Instance();
    // Until the tutorial is done, its controller has to accept each press. A refused press makes
    // no sound either. After the tutorial the controller's check is not called at all.
    if (!tutorial._isDoneAll() && !tutorial.f_Public_Check_ClickButton(btnGO)) return;

    const std::string& name = btnGO->name();
    // The two search buttons have sounds of their own. The sound comes before the lookup, so a
    // name without a row is heard too.
    const char* sound = name == "btn_trade" ? "protect" : name == "btn_thief" ? "attack" : "tap_button";
    cSoundController::Instance()->f_Public_PlaySound(sound);
    cMainMenuButtons(*this, btnGO).f_Public_Run();
}

// The dialog controller and the data manager are dereferenced here, so both must exist before the
// first press is handled.
cMainMenuButtons::cMainMenuButtons(GS_MainMenu& menu, NodeRef button)
    : m_Menu(menu),
      m_Button(button),
      m_Dialogs(*cDialogController::Instance()),
      m_Data(*cDataManager::Instance()),
      m_Requests(cNetworkMasterServerRequestPackageHandler::Instance()) {}

void cMainMenuButtons::f_Public_Run() {
    // Sharing one table between presses works because the actions capture only constants, such as
    // dialog types, text IDs and function pointers, or other actions of that kind.
    static const TABLE table = f_Private_BuildTable();
    // The whole name has to match, number included. "btn_deck2" has an entry, while "btn_deck3"
    // lies outside its row's range and gets the dialog for unknown names.
    const auto row = table.find(m_Button->name());
    if (row == table.end()) return m_Dialogs.f_Public_ShowDialog(COMMING_SOON);
    row->second(*this);
}

// Names must be unique across the five groups. emplace keeps an entry that is already there, so a
// repeated name would be ignored without a word and the earlier group would win.
cMainMenuButtons::TABLE cMainMenuButtons::f_Private_BuildTable() {
    TABLE table;
    for (const auto rows :
         {f_Private_TabRows, f_Private_ShopRows, f_Private_SettingsRows, f_Private_AccountRows, f_Private_DialogRows}) {
        for (const ROW& row : rows()) {
            if (!row.m_Numbers) {
                table.emplace(row.m_Name, row.m_Action);
                continue;
            }
            // Both ends of the range are included: "btn_deck" with 0 to 2 gives "btn_deck0",
            // "btn_deck1" and "btn_deck2", each with a copy of the same action.
            for (int number = row.m_Numbers->first; number <= row.m_Numbers->second; ++number) {
                table.emplace(fmt::format("{}{}", row.m_Name, number), row.m_Action);
            }
        }
    }
    return table;
}

// Meant for actions whose row has a range, since only there does the table guarantee that the name
// ends in a number.
int cMainMenuButtons::_number() const {
    return f_NumberInName(*m_Button);
}

// Ranges have to match the names of the buttons in the scene: rewards count from 1, decks and egg
// places from 0. A button added there without widening its range here would be treated as unknown.
std::vector<cMainMenuButtons::ROW> cMainMenuButtons::f_Private_TabRows() {
    // One action serves both search buttons, and the name it passes on tells the search which was
    // pressed.
    const ACTION search = [](PRESS& p) { p.m_Menu.f_Private_SearchGame(p.m_Button->name()); };
    return {
        {"btn_battle", f_ShowsTab(BATTLE)},
        {"btn_troop", f_ShowsTab(TROOP)},
        {"btn_shop", f_ShowsTab(SHOP)},
        {"btn_house", f_ShowsTab(HOUSE)},
        {"btn_fill_deck", f_ShowsTab(TROOP)},
        {"btn_tutorial", [](PRESS& p) { p.m_Menu.f_Private_Tutorial_FillTutorial(); }},

        {"btn_trade", search},
        {"btn_thief", search},
        {"btn_cancel_search", [](PRESS& p) { p.m_Menu.f_Public_CancelSearch(); }},
        {"btn_replay", [](PRESS& p) { p.m_Menu.f_Private_Battle_PlayReplay(); }},
        {"btn_open_daily_quest", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_OpenEggDailyQuest(); }},
        {"btn_open_final_tutorial_egg", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_OpenChestCampaign(); }},
        {"btn_rank_reward", [](PRESS& p) { GS_MainMenu::f_Private_ClickGetRankRewardEgg(p.m_Button); }, {{1, 6}}},

        {"btn_deck", [](PRESS& p) { p.m_Menu.f_Private_ChangeDeckIndex(p.m_Button); }, {{0, 2}}},
        {"btn_troop_use", [](PRESS& p) { p.m_Menu.f_Troop_Private_ClickTroopUse(p.m_Button); }},
        {"btn_troop_info", [](PRESS& p) { p.m_Menu.f_Troop_Private_ClickTroopInfo(p.m_Button); }},
        {"btn_troop_noselect", [](PRESS& p) { p.m_Menu.f_Troop_Private_TurnOffTroopSelectBG(); }},
        {"btn_sort_found", [](PRESS& p) { p.m_Menu.f_Troop_Private_ClickSort(); }},
        {"btn_cardinfo_upgrade", [](PRESS& p) { p.m_Menu.f_Private_ClickUpgradeCard(); }},
        {"btn_cardinfo_upgrade_tap", [](PRESS& p) { p.m_Menu.f_Private_CloseCardUpgradeScreen(); }},

        {"btn_egg_state", [](PRESS& p) { p.m_Menu.f_Private_House_ChestStateClick(p.m_Button); }, {{0, 3}}},
        {"btn_startunlock", [](PRESS& p) { p.m_Menu.f_Private_House_ChestUnlock(); }},
        {"btn_opennow", [](PRESS& p) { p.m_Menu.f_Private_House_ChestOpenNow(); }},
        {"btn_open_free_egg",
         [](PRESS& p) {
             // With a dialog open the press is ignored, and no request goes out.
             if (!p.m_Dialogs.f_Public_CheckHasDialog()) p.m_Requests->f_Public_ClientRequest_OpenEggFree();
         }},
        {"btn_openegg_tap", [](PRESS& p) { p.m_Menu.f_Private_OpenEgg_TapScreen(false); }},
    };
}

std::vector<cMainMenuButtons::ROW> cMainMenuButtons::f_Private_ShopRows() {
    // The numbers in the names count from 0. Rows that call the menu pass them unchanged, while
    // rows that send a request themselves add 1, so "btn_buy_card_confirm2" buys offer 3.
    constexpr std::pair goods{0, 2};
    // Unlike f_ShowsTab, this changes the screen even if the shop is already showing. The row
    // below that reuses it captures a copy, because this local is gone by the time of a press.
    const ACTION enterShop = [](PRESS& p) { p.m_Menu.f_Private_ChangeScreen(SHOP); };
    return {
        {"btn_gem", enterShop},
        {"btn_gold", enterShop},
        {"btn_energy", enterShop},
        {"btn_go_to_shop",
         [enterShop](PRESS& p) {
             // Every dialog goes first, so that none is left lying over the shop.
             p.m_Dialogs.f_Public_RemoveAllDialog();
             enterShop(p);
         }},

        // The master server counts its goods from 1.
        {"btn_buy_gold", [](PRESS& p) { p.m_Menu.f_Private_Shop_ClickGoldPack(p._number()); }, goods},
        {"btn_buy_gold_confirm", [](PRESS& p) { p.m_Menu.f_Private_Shop_ConfirmGoldPack(p._number()); }, goods},
        {"btn_info_buy_egg", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_ViewBuyEgg(p._number() + 1); }, goods},
        {"btn_buy_egg", [](PRESS& p) { p.m_Menu.f_Private_Shop_ConfirmEgg(p._number()); }, goods},
        {"btn_buy_bg_card", &PRESS::f_Private_ClickOfferTile, goods},
        {"btn_buy_card", [](PRESS& p) { p.m_Menu.f_Private_Shop_ClickCardOffer(p._number()); }, goods},
        {"btn_buy_card_confirm", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_CardShopBuy(p._number() + 1); },
         goods},
    };
}

// The rating range of 0 to 4 has to agree with k_RatingStars, which is 5: the last number stands
// for the star that f_Private_RateNow checks. The page rows hand over string literals, as
// f_OpensPage keeps only views of them.
std::vector<cMainMenuButtons::ROW> cMainMenuButtons::f_Private_SettingsRows() {
    return {
        {"btn_setting", f_Opens(SETTINGS)},
        // A switch is named after the state that it shows, so a press brings the other.
        {"btn_music_on", f_Switches(GS_MainMenu::f_Private_Settings_TurnOffMusic)},
        {"btn_music_off", f_Switches(GS_MainMenu::f_Private_Settings_TurnOnMusic)},
        {"btn_sfx_on", f_Switches(GS_MainMenu::f_Private_Settings_TurnOffSFX)},
        {"btn_sfx_off", f_Switches(GS_MainMenu::f_Private_Settings_TurnOnSFX)},
        {"btn_language", &PRESS::f_Private_SwitchLanguage},
        {"btn_credit", f_Opens(CREDIT)},
        {"btn_help", &PRESS::f_Private_WriteToSupport},
        {"btn_parents_guide", f_OpensPage("site_url", "/parent-guide/")},
        {"btn_privacy", f_OpensPage("site_url", "/privacy-policy/")},
        {"btn_term", f_OpensPage("site_url", "/terms-of-service/")},
        {"btn_facebook", f_OpensPage("social_url")},
        {"btn_rate", &PRESS::f_Private_LightStars, {{0, 4}}},
        {"btn_rate_now", &PRESS::f_Private_RateNow},
    };
}

// A member without parameters can stand in a row as it is, because std::function calls it on the
// press that it is given. Members that need an argument, such as f_Private_KeepThisAccount, are
// wrapped in a lambda.
std::vector<cMainMenuButtons::ROW> cMainMenuButtons::f_Private_AccountRows() {
    return {
        {"btn_google_connect", &PRESS::f_Private_ConnectGoogle},
        {"btn_google_connected",
         [](PRESS& p) {
             // Unlinking neither saves nor redraws, so both follow here, in that order.
             p.f_Private_UnlinkGoogle();
             p.m_Data.f_Public_SaveDataToLocal();
             p.m_Dialogs.f_Public_Refresh_Button_State();
         }},
        {"btn_achievement_google",
         [](PRESS& p) {
             // An unlinked player is led to the sign-in instead. The achievements do not open by
             // themselves afterwards; that takes another press.
             if (!p.m_Data._isLinkedGoogle()) return p.f_Private_ConnectGoogle();
             world().service<platform::GamesService>().showAchievements();
         }},
        {"btn_leaderboard_google",
         [](PRESS& p) {
             if (!p.m_Data._isLinkedGoogle()) return p.f_Private_ConnectGoogle();
             // The ID is read at each press and not when the table is built.
             const std::string leaderboard = world().service<platform::Settings>().text("leaderboard_id");
             world().service<platform::GamesService>().showLeaderboard(leaderboard);
         }},
        {"btn_facebook_connect", [](PRESS& p) { p.m_Menu.f_Private_Facebook_Connect(); }},
        {"btn_use_name_yes",
         [](PRESS& p) {
             // The name comes from the social account, which the flag marks; the row for a typed
             // name passes false.
             p.m_Requests->f_Public_ClientRequest_ChangeName(p.m_Menu.m_SocialName, true);
             p.m_Dialogs.f_Public_RemoveLastDialog();
         }},
        {"btn_use_old_yes", &PRESS::f_Private_UseOldAccount},
        {"btn_use_old_google_no", [](PRESS& p) { p.f_Private_KeepThisAccount(&PRESS::f_Private_UnlinkGoogle); }},
        {"btn_use_old_facebook_no", [](PRESS& p) { p.f_Private_KeepThisAccount(&PRESS::f_Private_UnlinkFacebook); }},
        {"btn_close_dialog_google_failed", f_Closes(LINK_GOOGLE_FAILED)},

        {"btn_link_device", f_Opens(LINK_DEVICE)},
        {"btn_link_device_ask_device", f_Opens(LINK_DEVICE_ASK_DEVICE)},
        {"btn_link_device_ask_device_dummy", f_TellsAboutLinking("txt_link_device_notify5")},
        {"btn_link_device_ask_android", f_TellsAboutLinking("txt_link_device_notify6")},
        {"btn_link_device_ask_another",
         [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_LinkDeviceGenerateCode(); }},
        {"btn_link_device_verify_code", f_Opens(LINK_DEVICE_VERIFY_CODE)},
        {"btn_verify_code", &PRESS::f_Private_VerifyCode},
        {"btn_use_old_link_device_yes", &PRESS::f_Private_ConfirmLinkDevice},

        {"btn_change_name", f_Opens(CHANGE_NAME)},
        {"btn_change_name_dummy", f_Opens(CHANGE_NAME_ALREADY)},
        {"btn_use_new_name",
         [](PRESS& p) {
             // Nothing is sent yet. The typed name goes to the confirmation dialog as its
             // argument, and the confirming button later reads the name from the text beside
             // itself.
             p.m_Dialogs.f_Public_ShowDialog(CHANGE_NAME_CONFIRM, {p.f_Private_TextBeside("bg2/txt_name")});
         }},
        {"btn_confirm_use_new_name",
         [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_ChangeName(p.f_Private_TextBeside("txt_name"), false); }},
    };
}

// Closing differs by row: "btn_close_rank" removes its dialog by type, "btn_close_dialog" takes
// the last one open, and "btn_touch_to_close" only hides its parent, which keeps the node for
// another showing.
std::vector<cMainMenuButtons::ROW> cMainMenuButtons::f_Private_DialogRows() {
    return {
        {"btn_info", f_Opens(USER_PROFILE)},
        {"btn_rank_info", f_Opens(RANK_INFO)},
        {"btn_close_rank", f_Closes(RANK_INFO)},
        {"btn_leaderboard", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_TopRank(); }},
        {"btn_achievement", [](PRESS& p) { p.m_Requests->f_Public_ClientRequest_GetAchievementsList(true); }},
        {"btn_claim_achievement",
         [](PRESS& p) {
             // The claim buttons all bear the same name, so the number is taken from the list row
             // two levels up.
             const NodeRef row = p.m_Button->find("../..");
             p.m_Requests->f_Public_ClientRequest_ClaimAchievement(f_NumberInName(*row));
         }},

        {"btn_close_dialog", &PRESS::f_Private_CloseDialog},
        {"btn_touch_to_close", [](PRESS& p) { p.m_Button->parent()->setActive(false); }},
        {"btn_exit", f_Opens(EXIT_GAME)},
        {"btn_exit_game", [](PRESS&) { world().quit(); }},
        {"btn_end_of_session_yes", [](PRESS&) { cMain::Instance()->f_Public_RestartGame(); }},
    };
}

}  // namespace duskwend
