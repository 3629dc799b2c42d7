// Every tab and overlay of the menu as a player sees it, in both languages and on other shapes of screen, and the
// dialogs that show what the master keeps, as it answers them. Saving a picture fails on any text that is clipped or
// untranslated.

#include "support/journey.h"
#include "support/local_master.h"
#include "support/seasoned_player.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// One run of the whole tour. The name ends up in the picture files and in the test's own name, so
// it has to be unique among the looks.
struct Look {
    const char* name;
    Vec2 size;
    bool inVietnamese;
};

class MenuPictures : public JourneyTest, public testing::WithParamInterface<Look> {
protected:
    // Puts the look into the file name, as in "menu_vn_shop", so that the runs do not overwrite
    // each other's pictures.
    void picture(std::string_view what, double settleSeconds = 0.5) {
        player.picture(fmt::format("menu_{}_{}", GetParam().name, what), settleSeconds);
    }

    void scrollToTheEnd() {
        const Vec2 size = GetParam().size;
        // The points are fractions of the screen, so the swipe fits all the shapes. On 540 by 960
        // it runs from (270, 192) to (270, 528), and four of them cover 1.4 screen heights.
        for (int swipe = 0; swipe < 4; ++swipe) player.drag(size * Vec2(0.5f, 0.2f), size * Vec2(0.5f, 0.55f));
    }

    void useCard(std::string_view card) {
        player.tap(fmt::format("{}/btn_add_selected_card", card));
        // Gives the popup time to open before its button is tapped.
        player.run(0.3);
        player.tap("btn_troop_use");
    }

    void showTroopTab() {
        player.tap("btn_troop");
        player.tap("btn_deck1");
        player.tap("c004/btn_add_selected_card");
        picture("troop_popup");
        // Fills the first deck, which the battle tab shows at the end of the tour. The second deck
        // stays as it is.
        for (const char* card : {"c001", "c003", "c007", "c010", "c005", "s001", "s002", "c002"}) useCard(card);
        picture("troop_full");
        scrollToTheEnd();
        picture("troop_locked", 3);
    }

    void showEggOpening() {
        player.tap("btn_info_buy_egg1/btn_info_buy_egg1");
        player.tap("btn_buy_egg1");
        player.waitFor("step0");
        picture("egg_closed", 1.2);
        player.tap("btn_openegg_tap");
        // Just 0.22 seconds after the tap, to catch the egg while it breaks. A longer wait would
        // show the gold, which is the next picture.
        picture("egg_breaking", 0.22);
        picture("egg_gold", 1);
        player.tap("btn_openegg_tap");
        picture("egg_card", 1);
        // The number of cards in the egg is not fixed here, so the taps go on until the summary
        // shows. The limit of 20 keeps an overlay that is stuck from looping forever.
        for (int taps = 0; taps < 20 && !player.visible("step2"); ++taps) player.tap("btn_openegg_tap");
        picture("egg_summary", 1);
        player.tap("btn_openegg_tap");
    }

    /// The dialogs that are filled from the master's answers, on the house tab and the army tab and in the settings.
    void showTheMastersData() {
        // Waits for the dialog by its type before taking the picture. The prefix "real_" keeps
        // these files apart from those of picture().
        const auto dialog = [&](std::string_view what, DIALOG_TYPE type) {
            player.waitForDialog(type);
            player.picture(fmt::format("real_{}_{}", what, GetParam().name));
        };
        player.tap("btn_leaderboard");
        dialog("leader_board", LEADER_BOARD);
        // This rival exists in the master's database alone, so the name on the screen shows that
        // the list came from there.
        EXPECT_TRUE(player.shows("Nguyễn Thị Phương Thảo"));
        player.tap("btn_close_dialog");
        player.tap("btn_achievement");
        dialog("achievements", ACHIEVEMENTS);
        player.tap("btn_close_dialog");
        player.tap("btn_rank_info");
        dialog("rank", RANK_INFO);
        player.tap("btn_close_rank");
        player.tap("btn_info");
        dialog("player_profile", USER_PROFILE);
        player.tap("btn_close_dialog");
        // The same dialog in two states: slot 0 holds an egg that is hatching, slot 2 one that has
        // not been started.
        player.tap("egg0/btn_egg_state2");
        dialog("egg_info_hatching", EGG_INFO);
        player.tap("btn_close_dialog");
        player.tap("egg2/btn_egg_state1");
        dialog("egg_info", EGG_INFO);
        player.tap("btn_close_dialog");

        player.tap("btn_troop");
        player.tap("c001/btn_add_selected_card");
        player.tap("btn_troop_info");
        dialog("card_info", CARD_INFO);
        player.tap("btn_cardinfo_upgrade");
        dialog("card_upgrade", CARD_UPGRADE_SCREEN);
        player.tap("btn_cardinfo_upgrade_tap");
        // The upgrade leads back to the card's details, so a single close button returns to the
        // army tab.
        dialog("card_info_upgraded", CARD_INFO);
        player.tap("btn_close_dialog");
        player.tap("s001/btn_add_selected_card");
        player.tap("btn_troop_info");
        dialog("spell_info", CARD_INFO);
        player.tap("btn_close_dialog");

        player.tap("btn_setting");
        player.tap("btn_link_device");
        player.tap("btn_link_device_ask_device");
        player.tap("btn_link_device_ask_another");
        dialog("link_device_code", LINK_DEVICE_GENERATE_CODE);
        while (player.visible("btn_close_dialog")) player.tap("btn_close_dialog");
    }

    LocalMaster master;
    // The screen takes its size from the look. Googletest sets the parameter before it builds the
    // fixture, so a member may read it here.
    Journey player{master, {.size = GetParam().size}};
};

TEST_P(MenuPictures, ShowEveryTabAndOverlay) {
    makeSeasonedPlayer(master, player);
    // Rivals on the leader board, whose names are long.
    master.execute(R"(INSERT INTO accounts (alias, name, level, trophies) VALUES
        ('rival1', 'Nguyễn Thị Phương Thảo', 9, 2480), ('rival2', 'Ugg the Unbreakable', 8, 1960),
        ('rival3', 'Trần Quốc Khánh', 6, 1210), ('rival4', 'Mara', 4, 610), ('rival5', 'Bò Rừng', 2, 90))");
    if (GetParam().inVietnamese) {
        // The game starts in English, so the looks in Vietnamese switch over before the first
        // picture, and the rest of the tour runs in that language.
        player.tap("btn_setting");
        player.tap("btn_language");
        player.pressKey(platform::Key::Back);
    }
    picture("house");

    player.tap("btn_battle");
    player.tap("btn_deck2");
    // Tried with the second deck, before the troop tab has filled a deck, to show how the battle
    // tab answers.
    player.tap("btn_thief");
    picture("battle_empty_deck");

    showTroopTab();

    player.tap("btn_shop");
    player.waitFor("btn_buy_card0");
    picture("shop");
    showEggOpening();
    player.tap("btn_buy_card0");
    player.tap("btn_buy_card_confirm0");
    player.waitFor("bg1/dummy_buy_card0/dummy_purchased");
    player.pressKey(platform::Key::Back);
    picture("shop_bought");
    scrollToTheEnd();
    player.tap("btn_buy_gold1");
    player.tap("btn_buy_gold_confirm1");
    picture("shop_coins", 0.4);

    player.tap("btn_house");
    player.tap("btn_open_free_egg");
    player.waitFor("step0");
    while (player.visible("btn_openegg_tap")) player.tap("btn_openegg_tap");
    picture("house_waiting", 2);
    // Comes after the pictures of the shop and the army, because it upgrades c001 and would change
    // what they show.
    showTheMastersData();

    player.tap("btn_battle");
    picture("battle");

    // A frozen master cannot answer the search, so the overlay stays up for its picture.
    // Cancelling must work without an answer too.
    master.setFrozen(true);
    player.tap("btn_trade");
    player.waitFor("btn_cancel_search");
    picture("search");
    player.tap("btn_cancel_search");
    EXPECT_FALSE(player.visible("gui_searching"));
    master.setFrozen(false);
}

// An empty prefix leaves the look's name as the suffix, as in "ShowEveryTabAndOverlay/en". The
// shapes run from 4:3 for "wide" through 9:16 to 6:13 for the tall ones.
INSTANTIATE_TEST_SUITE_P(, MenuPictures,
                         testing::Values(Look{"en", {540, 960}, false}, Look{"vn", {540, 960}, true},
                                         Look{"tall", {450, 975}, false}, Look{"wide", {720, 960}, true},
                                         Look{"long_vn", {480, 1040}, true}),
                         [](const auto& look) { return look.param.name; });

}  // namespace
}  // namespace duskwend
