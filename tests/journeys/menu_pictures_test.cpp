// Every tab and overlay of the menu as a player sees it, in both languages and on other shapes of screen. Saving a
// picture fails on any text that is clipped or untranslated.

#include "support/journey.h"
#include "support/local_master.h"
#include "support/seasoned_player.h"

namespace duskwend {
namespace {

struct Look {
    const char* name;
    Vec2 size;
    bool inVietnamese;
};

class MenuPictures : public JourneyTest, public testing::WithParamInterface<Look> {
protected:
    void picture(std::string_view what, double settleSeconds = 0.5) {
        player.picture(fmt::format("menu_{}_{}", GetParam().name, what), settleSeconds);
    }

    void scrollToTheEnd() {
        const Vec2 size = GetParam().size;
        for (int swipe = 0; swipe < 4; ++swipe) player.drag(size * Vec2(0.5f, 0.2f), size * Vec2(0.5f, 0.55f));
    }

    void useCard(std::string_view card) {
        player.tap(fmt::format("{}/btn_add_selected_card", card));
        player.run(0.3);
        player.tap("btn_troop_use");
    }

    void showTroopTab() {
        player.tap("btn_troop");
        player.tap("btn_deck1");
        player.tap("c004/btn_add_selected_card");
        picture("troop_popup");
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
        picture("egg_breaking", 0.22);
        picture("egg_gold", 1);
        player.tap("btn_openegg_tap");
        picture("egg_card", 1);
        for (int taps = 0; taps < 20 && !player.visible("step2"); ++taps) player.tap("btn_openegg_tap");
        picture("egg_summary", 1);
        player.tap("btn_openegg_tap");
    }

    LocalMaster master;
    Journey player{master, {.size = GetParam().size}};
};

TEST_P(MenuPictures, ShowEveryTabAndOverlay) {
    makeSeasonedPlayer(master, player);
    if (GetParam().inVietnamese) {
        player.tap("btn_setting");
        player.tap("btn_language");
        player.pressKey(platform::Key::Back);
    }
    picture("house");

    player.tap("btn_battle");
    player.tap("btn_deck2");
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

    player.tap("btn_battle");
    picture("battle");

    master.setFrozen(true);
    player.tap("btn_trade");
    player.waitFor("btn_cancel_search");
    picture("search");
    player.tap("btn_cancel_search");
    EXPECT_FALSE(player.visible("gui_searching"));
    master.setFrozen(false);
}

INSTANTIATE_TEST_SUITE_P(, MenuPictures,
                         testing::Values(Look{"en", {540, 960}, false}, Look{"vn", {540, 960}, true},
                                         Look{"tall", {450, 975}, false}, Look{"wide", {720, 960}, true}),
                         [](const auto& look) { return look.param.name; });

}  // namespace
}  // namespace duskwend
