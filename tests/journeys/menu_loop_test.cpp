// The game's whole loop, and the linking of two devices, by pointer against the real local master.

#include "data/data_manager.h"
#include "support/battle_play.h"
#include "support/journey.h"
#include "support/local_master.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

// world() selects this player's singletons first, which matters as soon as two journeys are alive.
cDataManager& dataOf(Journey& player) {
    player.world();
    return *cDataManager::Instance();
}

/// Everything that both the client and the master keep count of. A login replaces it by the master's figures.
std::map<std::string, int> standingOf(Journey& player) {
    const cDataManager& data = dataOf(player);
    std::map<std::string, int> figures{{"gold", data._totalGold()},
                                       {"gems", data._totalGem()},
                                       {"trophies", data._totalRankPoints()},
                                       {"level", data.m_UserAccountManager._currentLevel()},
                                       {"experience", data.m_UserAccountManager._currentEXP()}};
    // Keyed by card name, so that a card which one side lacks makes two standings differ, and a
    // failure names the card.
    for (const CARD_TOTAL_DATA& card : data.m_CardManager.m_UserCards.f_Public_GetAllCards()) {
        figures[card.m_CardID._name() + " level"] = card.m_Level;
        figures[card.m_CardID._name() + " copies"] = card.m_Total;
    }
    return figures;
}

// The helpers build on each other: the battle earns the egg that is hatched next, and the deck
// built after that is looked for again once the game has been restarted. Their order in the test
// is part of the test.
class MenuLoop : public JourneyTest {
protected:
    void comeBack() {
        player.restart();
        player.waitForState(GAME_STATE::MAIN_MENU);
    }

    // The first tap opens the card's popup, and the second picks a button in it, to use the card
    // or to see its details.
    void tapCard(std::string_view card, std::string_view popupButton) {
        player.tap(fmt::format("{}/btn_add_selected_card", card));
        player.tap(popupButton);
    }

    void tapThroughEgg() {
        // Without this wait the loop could look before the egg is on the screen, find no button
        // and end at once.
        player.waitFor("gui_open_egg/step0");
        while (player.visible("btn_openegg_tap")) player.tap("btn_openegg_tap");
    }

    void beatABot() {
        player.tap("btn_troop");
        for (const char* card : {"c002", "c003", "c004", "c005", "c006", "s001"}) tapCard(card, "btn_troop_use");
        player.tap("btn_battle");
        // The luck of a battle may still go against the player, so another follows while the
        // trophies are at 0, up to four in all.
        for (int battle = 0; battle < 4 && dataOf(player)._totalRankPoints() == 0; ++battle) {
            player.tap("btn_thief");
            waitForTrader(player);
            // The condition stays false, so play goes on to the battle's own end.
            playUntil(player, [] { return false; });
            player.tap("btn_back", 30);
            player.waitForState(GAME_STATE::MAIN_MENU);
            player.waitFor("gui_mainmenu_battle");
        }
        // Fatal, because the later steps need the won egg. It leaves just this helper, which is
        // why the test wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(player.textOf("bg_cup_rank/txt_value"), "30");
        player.picture("menu_after_a_win");
        EXPECT_EQ(player.textOf("txt_daily_des"), "Play 3 battles as the attacker");
        // The count depends on how many battles the win took, so the check asks merely that it has
        // moved from 0.
        EXPECT_NE(player.textOf("bg_daily/bar/txt_value"), "0/3");
    }

    void hatchAndOpenTheEgg() {
        constexpr int kNight = 9 * 3600;
        player.tap("btn_house");
        player.tap("egg0/btn_egg_state1");
        player.tap("btn_startunlock");
        player.waitFor("egg0/btn_egg_state2");
        // Both clocks move by the same 9 hours, or 32400 seconds: the master's by setting the
        // start of the hatching back, the client's by stepping its world. Moving one alone would
        // leave the two at odds over whether the egg is ready.
        master.execute(fmt::format("UPDATE eggs SET hatching_since = hatching_since - {}", kNight));
        player.world().step(kNight);

        const int gold = dataOf(player)._totalGold();
        player.tap("egg0/btn_egg_state3");
        tapThroughEgg();
        EXPECT_TRUE(player.visible("egg0/btn_egg_state0"));
        EXPECT_GT(std::stoi(player.textOf("btn_gold/txt_value")), gold);
    }

    void upgradeACardAndChangeTheDeck() {
        player.tap("btn_troop");
        tapCard("c001", "btn_troop_info");
        player.tap("btn_cardinfo_upgrade");
        player.tap("btn_cardinfo_upgrade_tap");
        while (player.visible("btn_close_dialog")) player.tap("btn_close_dialog");
        // The levels that the test sets at its start spare c001, so this is its first upgrade and
        // leads from 1 to 2.
        EXPECT_EQ(player.textOf("c001/btn_add_selected_card/txt_value_level_troop"), "Lv 2");

        player.tap("btn_deck2");
        for (const char* card : {"c001", "c006", "s001", "c003"}) tapCard(card, "btn_troop_use");
        // The slots count from 0, so card1 is the second card, c006. The test later expects c001,
        // c003 and s001 to be left in this deck.
        player.tap("char_deck_zone/cards/card1/btn_remove_selected_card");
    }

    void buyOneOfEverything() {
        const int gems = dataOf(player)._totalGem();
        player.tap("btn_gold");
        player.tap("btn_buy_card0");
        player.tap("btn_buy_card_confirm0");
        player.waitFor("dummy_buy_card0/dummy_purchased");
        player.tap("btn_close_dialog");

        const int eggPrice = std::stoi(player.textOf("btn_info_buy_egg0/txt_value"));
        player.tap("btn_info_buy_egg0/btn_info_buy_egg0");
        player.tap("btn_buy_egg0");
        tapThroughEgg();

        // Read after the egg has been opened, since the egg brings gold of its own that would
        // spoil the sum below.
        const int gold = dataOf(player)._totalGold();
        player.tap("btn_buy_gold0");
        player.tap("btn_buy_gold_confirm0");
        player.run(3);
        EXPECT_EQ(player.textOf("btn_gold/txt_value"), std::to_string(gold + 1000));
        // The egg and the 50 gems for the gold are what costs gems here. With 500 gems and an egg
        // at 80, 370 must be left.
        EXPECT_EQ(player.textOf("btn_gem/txt_value"), std::to_string(gems - eggPrice - 50));
    }

    // Declared before the player, who is built with it and is destroyed first, so the master
    // outlasts its client.
    LocalMaster master;
    Journey player{master};
};

TEST_F(MenuLoop, FromABattleThroughEggCardsAndShopAndBackAgain) {
    // Strong cards, so that the test does not hang on the luck of the battle.
    player.waitForState(GAME_STATE::MAIN_MENU);
    master.execute("UPDATE cards SET level = 7 WHERE kind = 1 OR number > 0");
    master.execute("UPDATE accounts SET quest_id = 4");
    // What was written into the database reaches the client with a login.
    comeBack();

    ASSERT_NO_FATAL_FAILURE(beatABot());
    hatchAndOpenTheEgg();
    upgradeACardAndChangeTheDeck();
    buyOneOfEverything();

    const auto standing = standingOf(player);
    player.tap("btn_setting");
    player.tap("btn_exit");
    player.tap("btn_exit_game");
    EXPECT_TRUE(player.world().hasQuit());

    comeBack();
    // The login has replaced the client's figures, so this compares what it believed before
    // quitting with what the master kept.
    EXPECT_EQ(standingOf(player), standing);
    player.tap("btn_shop");
    player.waitFor("btn_buy_bg_card0/dummy_purchased");
    player.tap("btn_battle");
    EXPECT_TRUE(player.visible("btn_deck2/selected"));
    for (const char* card : {"cards/c001", "cards/c003", "cards/s001"}) EXPECT_TRUE(player.visible(card)) << card;
    EXPECT_FALSE(player.visible("cards/c006"));

    player.tap("btn_replay");
    waitForTrader(player);
    EXPECT_EQ(dataOf(player)._playingMode(), PLAY_IN_MODE::REPLAY_ON_CLIENT);
}

TEST_F(MenuLoop, ACodeBringsTheAccountToASecondDevice) {
    // The first tap also has to cover the game's start, hence the longer wait of 20.
    player.tap("btn_open_free_egg", 20);
    tapThroughEgg();
    player.tap("btn_setting");
    player.tap("btn_change_name");
    player.tap("bg1/bg2");
    player.type("Ooga");
    player.tap("btn_use_new_name");
    player.tap("txt_confirm");
    player.type("confirm");
    player.tap("btn_confirm_use_new_name");
    player.waitFor("btn_change_name_dummy");
    player.tap("btn_link_device");
    player.tap("btn_link_device_ask_device");
    player.tap("btn_link_device_ask_another");
    player.waitForDialog(LINK_DEVICE_GENERATE_CODE);
    const std::string code = player.textOf("bg2/txt_code");

    Journey newDevice(master);
    newDevice.tap("btn_setting", 20);
    // The two accounts must differ beforehand, or the equality at the end would prove nothing.
    EXPECT_NE(standingOf(newDevice), standingOf(player));
    newDevice.tap("btn_link_device");
    newDevice.tap("btn_link_device_verify_code");
    newDevice.tap("bg1/bg2");
    // Half a code first: 15 characters must be refused with a notice, and the field must keep them
    // for the second attempt.
    newDevice.type(code.substr(0, 15));
    newDevice.tap("btn_verify_code");
    newDevice.waitForDialog(LINK_DEVICE_NOTIFY);
    newDevice.tap("btn_close_dialog");
    newDevice.tap("bg1/bg2");
    // Moves the cursor behind the 15 characters already there, so that the rest of the code is
    // added at the end.
    newDevice.pressKey(platform::Key::End);
    newDevice.type(code.substr(15));
    newDevice.tap("btn_verify_code");
    newDevice.tap("btn_use_old_link_device_yes");

    // The new device is in the menu already, so waiting for the menu alone would succeed at once.
    // Seeing the splash screen first proves that it has started over with the other account.
    newDevice.waitForState(GAME_STATE::SPLASH_SCREEN);
    newDevice.waitForState(GAME_STATE::MAIN_MENU);
    EXPECT_EQ(newDevice.textOf("txt_player_name"), "Ooga");
    EXPECT_EQ(standingOf(newDevice), standingOf(player));
}

}  // namespace
}  // namespace duskwend
