/*
 * Drives the menu's troop tab as a player would and checks the card grids, the deck, the popup
 * over a card and the upgrade of a card. Tests that need a certain deck set it before open(), then
 * act through taps. The results are read from two sides: deck() asks the card data, while
 * reading() and the visibility checks look at the nodes on the screen. Most waits let an animation
 * or a redraw finish before the next tap.
 */
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "ui/menu/menu_fixture.h"

namespace duskwend {
namespace {

using testing::ElementsAre;

class TroopTab : public MenuTest {
protected:
    void open() {
        player.tap("btn_troop");
        player.run(0.3);
    }

    void tapCard(std::string_view card) {
        player.tap(fmt::format("{}/btn_add_selected_card", card));
        player.run(0.3);
    }

    // Adding a card takes two taps: one on the card, which opens its popup, and one on the popup's
    // button.
    void use(std::string_view card) {
        tapCard(card);
        player.tap("btn_troop_use");
    }

    // Lists troops first and spells after them, whatever the order in which they were added.
    // Within each part the deck's own order is kept.
    static std::vector<std::string> deck() {
        std::vector<std::string> names;
        for (const auto* part : {&cards()._selectedCharCards(), &cards()._selectedSpellCards()}) {
            for (const CARD_TOTAL_DATA& card : part->f_Public_GetAllCards()) names.push_back(card.m_CardID._name());
        }
        return names;
    }

    /// A grid's cards as they are read: from the top, and from the left.
    static std::string reading(std::string_view grid) {
        std::vector<NodeRef> views = world().find(grid)->children();
        // World y grows upwards, so it is negated to put the top row first; x then orders the
        // cards within a row. The order of the children themselves does not count.
        std::ranges::sort(views, {}, [](NodeRef view) { return std::pair(-view->position().y, view->position().x); });
        std::string names;
        for (const NodeRef& view : views) names += (names.empty() ? "" : " ") + view->name();
        return names;
    }

    // The info button stands for the popup because it is there for every card, while the use
    // button is missing for a card already in the deck.
    bool showsPopup() { return player.visible("btn_troop_info") != nullptr; }
};

TEST_F(TroopTab, SortsTheFoundCardsAndListsNoUnreleasedOnes) {
    // The player owns this card, yet it appears in neither grid nor in the count: 9 found and 12
    // locked make the 21 of "Found 9/21".
    cards().m_UserCards.f_Public_AddCard(CHAR_CARD_ID::C011_MUMMY, 1, 0);
    open();
    EXPECT_EQ(reading("grid_card_found"), "c001 c002 c003 c004 c005 c007 s001 s002 s005");
    EXPECT_EQ(reading("grid_card_locked"), "c006 c008 c009 c010 c013 c014 c015 c016 c017 c018 s003 s004");
    EXPECT_TRUE(player.shows("Found 9/21"));

    // Each tap moves to the next order: spells first, then a mixed one, and with the third tap
    // back to the order by troop.
    player.tap("btn_sort_found");
    EXPECT_EQ(reading("grid_card_found"), "s001 s002 s005 c001 c002 c003 c004 c005 c007");
    player.tap("btn_sort_found");
    EXPECT_EQ(reading("grid_card_found"), "c001 c002 c005 s001 c003 c004 s002 c007 s005");
    player.tap("btn_sort_found");
    EXPECT_EQ(player.textOf("txt_type"), "By troop");

    cards().m_UserCards.f_Public_AddCard(CARD_ID("c006"), 1, 0);
    menu().f_Public_RefreshData();
    player.step();
    // The new card comes after c007 although its number is lower, so the order by troop is not
    // simply one by number. It has also left the locked grid, which now starts with c008.
    EXPECT_THAT(reading("grid_card_found"), testing::HasSubstr("c007 c006 s001"));
    EXPECT_THAT(reading("grid_card_locked"), testing::StartsWith("c008"));
}

TEST_F(TroopTab, APopupLiesOverTheNextRowEvenAfterTwoRedrawsInOneFrame) {
    open();
    // Two refreshes without a frame between them make the grid redraw twice before anything is
    // shown.
    menu().f_Public_RefreshData();
    menu().f_Public_RefreshData();
    player.step();
    tapCard("c001");
    // This point lies 50 units below the button's origin, where the popup covers the next row. The
    // tap must reach the popup's button and not the card beneath it.
    player.tapAt(player.visible("btn_troop_use")->toWorld({0, -50, 0}));
    EXPECT_THAT(deck(), ElementsAre("c001"));
}

TEST_F(TroopTab, TheListKeepsItsOrderThroughAResize) {
    open();
    player.run(0.1);
    world().setScreenSize({720, 960});
    player.run(0.1);
    // With y growing upwards, the smaller value means that the title of the locked cards is still
    // below the found ones.
    EXPECT_LT(world().find("bg_card_not_found_title")->position().y, world().find("grid_card_found")->position().y);
}

TEST_F(TroopTab, AFullDeckWarnsAndStaysAsItIs) {
    open();
    // Five troops and two spells fit. The third spell, s005, is refused, so only the spell zone
    // warns until c007 is tried as a sixth troop.
    for (const char* card : {"c002", "c001", "c003", "c004", "c005", "s002", "s001", "s005"}) use(card);
    EXPECT_TRUE(player.visible("spell_deck_zone/txt_warning"));
    EXPECT_FALSE(player.visible("char_deck_zone/txt_warning"));
    use("c007");
    EXPECT_TRUE(player.visible("char_deck_zone/txt_warning"));
    EXPECT_THAT(deck(), ElementsAre("c002", "c001", "c003", "c004", "c005", "s002", "s001"));

    tapCard("c001");
    EXPECT_TRUE(showsPopup());
    EXPECT_FALSE(player.visible("btn_troop_use"));
    player.run(3);
    EXPECT_FALSE(player.visible("txt_warning"));
}

TEST_F(TroopTab, AnOverfullDeckIsTrimmedAndSlotsEmptyByTapOrHold) {
    // The deck starts with six troops, and c007 is cut off. Removing slot 2 (c003) and spell slot
    // 0 (s001) then leaves the five cards expected below.
    putInDeck({"c001", "c002", "c003", "c004", "c005", "c007", "s001", "s002"});
    open();
    player.tap("char_deck_zone/cards/card2/btn_remove_selected_card");
    player.tap("spell_deck_zone/cards/card0/btn_remove_selected_card");
    EXPECT_THAT(deck(), ElementsAre("c001", "c002", "c004", "c005", "s002"));

    player.press(player.reach("char_deck_zone/cards/card1/btn_remove_selected_card"));
    player.run(0.2);
    // Later cards move up when a slot empties, so holding slot 1 removes c002 and then c004, both
    // within 0.2 seconds. The longer hold takes c005 as well, and c001 in slot 0 stays.
    EXPECT_THAT(deck(), ElementsAre("c001", "c005", "s002"));
    player.run(2);
    player.release();
    EXPECT_THAT(deck(), ElementsAre("c001", "s002"));
}

TEST_F(TroopTab, ALongPressOpensThePopupButADragOnlyScrolls) {
    open();
    const Vec2 card = player.reach("c002/btn_add_selected_card");
    player.press(card);
    // Brackets the time of a long press: 0.75 seconds are too short, 0.95 are enough.
    player.run(0.75);
    EXPECT_FALSE(showsPopup());
    player.run(0.2);
    EXPECT_TRUE(showsPopup());
    player.release();
    player.tapAt({5, card.y});
    EXPECT_FALSE(showsPopup());

    const float before = world().find("grid_card_found")->position().y;
    player.drag(card, card + Vec2(0, 120));
    player.run(1);
    EXPECT_FALSE(showsPopup());
    // The drag covers 120, but the list need only follow by more than 80, which leaves room for
    // the part that goes into recognising a drag.
    EXPECT_GT(world().find("grid_card_found")->position().y, before + 80);
}

TEST_F(TroopTab, ASpellWaitsBehindAnHourglassWhereATroopPaysWithADrop) {
    putInDeck({"c001", "s001"});
    open();
    // Gives the name of the sprite on show, or "none" when the node is not visible, so that a
    // hidden badge can be compared like any other.
    const auto badge = [&](std::string_view path) {
        const NodeRef shown = player.visible(path);
        return shown ? shown->get<platform::ui::Image>()->sprite()->name : "none";
    };
    EXPECT_EQ(badge("c001/btn_add_selected_card/icon_cost"), "icon_energy");
    EXPECT_EQ(badge("s001/btn_add_selected_card/icon_cost"), "none");
    EXPECT_EQ(badge("s001/btn_add_selected_card/icon_spell_cd"), "icon_cooldown");
    EXPECT_EQ(badge("char_deck_zone/cards/card0/card/icon_cost"), "icon_energy");
    EXPECT_EQ(badge("spell_deck_zone/cards/card0/card/icon_cost"), "icon_cooldown");

    for (const auto& [card, shown, hidden] :
         {std::tuple{"c001", "icon_cost", "icon_spell_cd"}, std::tuple{"s001", "icon_spell_cd", "icon_cost"}}) {
        SCOPED_TRACE(card);
        tapCard(card);
        player.tap("btn_troop_info");
        EXPECT_EQ(badge(fmt::format("gui_card/{}", shown)), card[0] == 'c' ? "icon_energy" : "icon_cooldown");
        EXPECT_EQ(badge(fmt::format("gui_card/{}", hidden)), "none");
        backKey();
    }

    player.tap("btn_battle");
    EXPECT_EQ(badge("c001/icon_cost"), "icon_energy");
    EXPECT_EQ(badge("s001/icon_cost"), "none");
    EXPECT_EQ(badge("s001/icon_spell_cd"), "icon_cooldown");
}

TEST_F(TroopTab, AnUpgradeNeedsGoldThenCopiesAndTheBackKeyFinishesIt) {
    open();
    tapCard("c001");
    EXPECT_EQ(player.textOf("txt_info"), "Info");
    player.tap("btn_troop_info");
    // There is no gold yet, and that is checked before the copies: the offer to buy more comes
    // first. With 5 gold the missing copies show as a warning on the bar, and no request is sent.
    player.tap("btn_cardinfo_upgrade");
    EXPECT_EQ(topDialog(), DIALOG_TYPE::BUY_MORE_RESOURCE);
    backKey();

    data().set_totalGold(5);
    player.tap("btn_cardinfo_upgrade");
    EXPECT_EQ(player.visible("gui_card/card_upgrade/bar")->get<platform::Animator>()->stateName(), "warning");
    EXPECT_TRUE(http->sent("/card/upgrade").empty());
    backKey();

    cards().m_UserCards.f_Public_AddCard(CARD_ID("c001"), 3, 0);
    tapCard("c001");
    EXPECT_EQ(player.textOf("txt_info"), "Upgrade");
    player.tap("btn_troop_info");
    player.tap("btn_cardinfo_upgrade");
    // Levels count from 0 in the answer, so level 1 is shown as "Lv 2". The one copy that remains
    // becomes "1/4" on the bar.
    http->answer("/card/upgrade", R"({"code": 200, "gold": 0, "level": 1, "card": {"level": 1, "remain_card": 1}})");
    player.waitForDialog(DIALOG_TYPE::CARD_UPGRADE_SCREEN);
    // Leaving the upgrade screen brings up the dialog for the new account level.
    backKey();
    EXPECT_EQ(topDialog(), DIALOG_TYPE::USER_LEVEL_UP);
    EXPECT_EQ(player.textOf("c001/btn_add_selected_card/txt_value_level_troop"), "Lv 2");
    EXPECT_EQ(player.textOf("c001/btn_add_selected_card/card_upgrade_bar/txt_value"), "1/4");
}

}  // namespace
}  // namespace duskwend
