// The menu's frame, the battle tab and the house tab.

#include "battle/session/record_format.h"
#include "platform/ui/slider.h"
#include "shell/main.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/menu_fixture.h"
#include "ui/presentation.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;
using enum USER_SLOT_STATE;
using testing::ElementsAre;

// Adds to the menu fixture the ways to enter the menu again, to set up the nests, and to read
// badges and the deck strip as the player sees them.
class MenuFrame : public MenuTest {
protected:
    // The flag has to be set before the state changes, because entering the menu is what reads it
    // to choose between the battle tab and the house tab.
    void reenter(bool isBackFromBattle) {
        data().set_isBackMainMenuScreen(isBackFromBattle);
        cMain::Instance()->f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
        player.run(0.2);
    }

    // Writes the states into the nests from the first one on, as key0, key1 and so forth, each
    // with 3726 seconds to hatch. Nests past the end of the list keep what they had. The menu
    // shows the change only after the refresh.
    static void fillNests(std::initializer_list<USER_SLOT_STATE> states) {
        int index = 0;
        for (const USER_SLOT_STATE state : states) {
            data().m_UserSlotDataManager.m_UserSlotDataArray[index] =
                cUserSlotData(8, fmt::format("key{}", index), 3726, 1, state);
            ++index;
        }
        menu().f_Public_RefreshData();
    }

    /// What a tab's visible badge says, or "none".
    std::string badge(std::string_view tab, std::string_view kind) {
        // A tab has one look for when it is chosen and one for when it is not, each with its own
        // badges, so both are tried and the visible one counts.
        for (const char* look : {"dummy_on", "dummy_off"}) {
            const std::string path = fmt::format("btn_{}/{}/icon_notification_bg_{}/txt_value", tab, look, kind);
            if (player.visible(path)) return player.textOf(path);
        }
        return "none";
    }

    static std::vector<std::string> deckStrip() {
        std::vector<std::string> names;
        for (const NodeRef& view : menu().m_GUIBattle->find("bg_deck/well/cards")->children())
            names.push_back(view->name());
        return names;
    }
};

TEST_F(MenuFrame, ComesBackFromABattleOnTheBattleTabAndShowsANewRankOnce) {
    data().set_isRankUp(true);
    reenter(true);
    EXPECT_TRUE(player.visible("gui_mainmenu_battle"));
    EXPECT_EQ(topDialog(), RANK_INFO);
    // The player has done 7 of the 5 actions asked for; the bar stops at 5/5 and the reward can be
    // opened.
    http->answer("/reward/quest/get", R"({"code": 200, "quest_id": 3, "quest_count": 5, "action_count": 7})");
    player.run(2);
    EXPECT_EQ(http->sent("/reward/achievement/list").size(), 1u);
    EXPECT_EQ(player.textOf("txt_daily_des"), "Cast 5 spells");
    EXPECT_EQ(player.textOf("bg_daily/bar/txt_value"), "5/5");
    EXPECT_TRUE(player.visible("btn_open_daily_quest"));

    backKey();
    // The rank-up flag was used up by the first entry, so this one opens no dialog.
    reenter(false);
    EXPECT_TRUE(player.visible("gui_mainmenu_house"));
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

TEST_F(MenuFrame, TheBackKeyAsksToQuitAndLeavesDialogsThatNeedAnAnswer) {
    backKey();
    EXPECT_EQ(topDialog(), EXIT_GAME);
    backKey();
    EXPECT_EQ(topDialog(), NO_DIALOG);

    // This dialog needs an answer, so the back key asks to quit above it instead of closing it.
    // The next press takes away just that question.
    dialogs().f_Public_ShowDialog(SESSION_EXPIRED);
    backKey();
    EXPECT_EQ(topDialog(), EXIT_GAME);
    backKey();
    EXPECT_EQ(topDialog(), SESSION_EXPIRED);
}

TEST_F(MenuFrame, AnUnknownButtonIsComingSoonAndNoneWorksWhileLeaving) {
    player.tap("btn_clan");
    EXPECT_EQ(topDialog(), COMMING_SOON);
    backKey();

    // From here on the menu is on its way out: neither the tab button nor the back key may do
    // anything, so the house tab stays and no dialog opens.
    menu().f_Unload();
    player.tap("btn_troop");
    backKey();
    EXPECT_TRUE(player.visible("gui_mainmenu_house"));
    EXPECT_EQ(topDialog(), NO_DIALOG);
}

TEST_F(MenuFrame, BadgesPutWhatIsNewBeforeWhatCanBeCollected) {
    data().m_NotificationManager.set_countClaimAchievement(3);
    // An egg waits while none is hatching, which is news. The "!" hides the count of what can be
    // collected, although that is not zero.
    fillNests({S2_EGG_IS_WAITING_TO_HATCH, S4_EGG_IS_WAITING_TO_OPEN});
    EXPECT_EQ(badge("house", "new"), "!");
    EXPECT_EQ(badge("house", "upgrade"), "none");

    // With the third egg hatching, the first can't be started, so there is no news and the count
    // shows.
    fillNests({S2_EGG_IS_WAITING_TO_HATCH, S4_EGG_IS_WAITING_TO_OPEN, S3_EGG_IS_HATCHING});
    EXPECT_EQ(badge("house", "new"), "none");
    EXPECT_EQ(badge("house", "upgrade"), "5") << "three achievements, the free egg and a hatched one";

    // The fixture's cards have no spare copies, so these two are the only ones that can be
    // upgraded.
    cards().m_UserCards.f_Public_AddCard(CARD_ID("c001"), 2, 0);
    cards().m_UserCards.f_Public_AddCard(CARD_ID("c002"), 2, 0);
    data().m_NotificationManager.f_Public_Army_AddNewCard(CARD_ID("c003"));
    player.tap("btn_troop");
    EXPECT_EQ(badge("troop", "new"), "1");
    EXPECT_EQ(badge("troop", "upgrade"), "none");

    // Using the new card in the deck ends its being new, and the count of upgrades comes out from
    // behind it.
    player.tap("c003/btn_add_selected_card");
    player.tap("btn_troop_use");
    EXPECT_EQ(badge("troop", "new"), "none");
    EXPECT_EQ(badge("troop", "upgrade"), "2");
}

TEST_F(MenuFrame, AnEmptyDeckWarnsButCardsWithoutSpareCopiesMaySearch) {
    player.tap("btn_battle");
    player.tap("btn_thief");
    player.run(3);
    // The first tap was 3 seconds ago. After 3 more the warning still stands, and after 4.2 it is
    // gone, so its time runs from the latest tap.
    player.tap("btn_thief");
    player.run(3);
    EXPECT_TRUE(player.visible("warning_dummy")) << "the second tap puts its end off";
    player.run(1.2);
    EXPECT_FALSE(player.visible("warning_dummy"));
    EXPECT_TRUE(http->sent("/room").empty());

    // One card, even a lone spell without spare copies, is enough to search.
    putInDeck({"s001"});
    data().set_totalRankPoints(120);
    player.tap("btn_trade");
    EXPECT_EQ(http->sent("/room/trade/search").size(), 1u);
    EXPECT_EQ(data()._jobType(), JOB_TYPE::PROTECTOR);
    EXPECT_TRUE(player.shows("Mammoth Hill"));

    menu().f_Public_ClientConnectedToServer();
    // The colon comes with the connection; the next search has to start without it again.
    EXPECT_EQ(player.textOf("txt_tip_title"), "Tip:");
    dialogs().f_Public_ShowDialog(SEARCH_NO_OPPONENT);
    backKey();
    EXPECT_FALSE(menu()._isSearching());
    EXPECT_EQ(topDialog(), NO_DIALOG);

    player.tap("btn_thief");
    EXPECT_EQ(data()._jobType(), JOB_TYPE::ATTACKER);
    EXPECT_EQ(player.textOf("txt_tip_title"), "Tip");
}

// Follows the way from an empty deck to a first card. The hint on the troop tab changes with the
// first card in the deck, and the button that leads there is gone from the battle tab.
TEST_F(MenuFrame, APlayerWithoutADeckIsLedToTheirCards) {
    player.tap("btn_battle");
    player.picture("menu_no_deck_battle");
    player.tap("btn_fill_deck");
    player.picture("menu_no_deck_troop");
    EXPECT_EQ(player.textOf("txt_deck_hint"), "Tap a card below, then Use");
    player.tap("c001/btn_add_selected_card");
    player.tap("btn_troop_use");
    EXPECT_EQ(player.textOf("txt_deck_hint"), "Tap a card to take it out");
    player.tap("btn_battle");
    EXPECT_FALSE(player.visible("btn_fill_deck"));
}

TEST_F(MenuFrame, ChangingDecksKeepsTheCardsThatAreInBoth) {
    // Cards go into whichever deck is current, so the index is changed before each filling. Deck 0
    // comes last and is the one the battle tab opens with.
    cards().f_Public_SelectedCards_ChangeDeckIndex(1);
    putInDeck({"c004", "c002", "s002"});
    cards().f_Public_SelectedCards_ChangeDeckIndex(0);
    putInDeck({"s001", "c001", "c002"});

    player.tap("btn_battle");
    // The strip puts troops before spells and sorts each by number, whatever order they were added
    // in.
    EXPECT_THAT(deckStrip(), ElementsAre("c001", "c002", "s001"));
    player.tap("btn_deck1");
    EXPECT_THAT(deckStrip(), ElementsAre("c002", "c004", "s002"));
    EXPECT_TRUE(player.visible("btn_deck1/selected"));
    EXPECT_FALSE(player.visible("btn_deck0/selected"));
}

TEST_F(MenuFrame, AnEggIsPreviewedStartedCountedDownAndOpened) {
    // The button btn_egg_stateN belongs to the state that starts with S and N + 1, so an empty
    // nest shows state 0 and a hatching egg state 2. The login unlocked four nests, which leaves
    // egg4, the fifth, in state 4.
    fillNests({S1_NO_EGG, S2_EGG_IS_WAITING_TO_HATCH, S2_EGG_IS_WAITING_TO_HATCH});
    EXPECT_TRUE(player.visible("egg4/btn_egg_state4"));
    player.tap("egg0/btn_egg_state0");
    EXPECT_TRUE(http->sent("/reward/chest").empty());

    EXPECT_TRUE(player.visible("egg1/btn_egg_state1/icon_notification_bg"));
    player.tap("egg2/btn_egg_state1");
    http->answer("/reward/chest/view", R"({"code": 200, "duration": 62, "ruby_open": 7, "convert_time": 10})");
    player.tap("btn_startunlock");
    EXPECT_EQ(sent("/reward/chest/unlock", "chtkey"), "key2");
    http->answer("/reward/chest/unlock", R"({"code": 200})");
    // The countdown starts from the nest's own 3726 seconds, not from the 62 minutes in the
    // preview: 3725.5 are left, which reads 01:02:05.
    player.run(0.5);
    EXPECT_EQ(player.textOf("egg2/btn_egg_state2/bg_clock/txt_value"), "01:02:05");
    EXPECT_FALSE(player.visible("egg1/btn_egg_state1/icon_notification_bg")) << "only one egg hatches at a time";

    // Ends the countdown in one step, so the egg can be opened. Afterwards its nest is empty
    // again.
    player.world().step(3726);
    player.tap("egg2/btn_egg_state3");
    http->answer("/reward/chest/open", R"({"code": 200, "gold": 40, "gold_plus": 40})");
    player.waitFor("gui_open_egg/step0");
    EXPECT_TRUE(player.visible("egg2/btn_egg_state0"));
}

TEST_F(MenuFrame, TheFreeEggCountsDownAndThenOffersItself) {
    player.tap("btn_open_free_egg");
    // The server's time and the opening time are the same, so the whole 100 minutes lie ahead.
    http->answer("/reward/chest/daily", R"({"code": 200, "datetime": "2031-07-04 09:05:00", "free_weight": 1,
                                            "open_time": "2031-07-04 09:05:00", "next_time": 100})");
    player.tap("btn_openegg_tap");
    player.tap("btn_openegg_tap");
    EXPECT_FALSE(player.visible("btn_open_free_egg"));

    // After 25 of the 100 minutes the bar stands at a quarter. The frame that follows takes the
    // time just under 75 minutes, hence 01:14:59.
    player.world().step(25 * 60);
    player.step();
    EXPECT_EQ(player.textOf("bar_time/icon/txt_value"), "01:14:59");
    EXPECT_NEAR(player.visible("bar_time/bar/slider")->get<platform::ui::Slider>()->value(), 0.25, 0.001);

    player.world().step(75 * 60);
    player.step();
    EXPECT_TRUE(player.visible("btn_open_free_egg"));
    EXPECT_FALSE(player.visible("bar_time/icon/txt_value"));
    EXPECT_EQ(badge("house", "upgrade"), "1");
}

TEST_F(MenuFrame, AReplayIsShownOnItsOwnMap) {
    // Map 3 has its own scene; map 0 has none and falls back to the first.
    for (const auto& [recordedMap, scene] : {std::pair{3, "action_phase_map03"}, {0, "action_phase_map01"}}) {
        data().m_ReplayData.f_Public_SetRecordData(JOB_TYPE::ATTACKER, recordedMap, f_Record_Compose({0, 1}, {}));
        player.tap("btn_battle");
        player.tap("btn_replay");
        player.waitForState(GAME_STATE::ACTION_PHASE);
        EXPECT_EQ(player.world().sceneName(), scene);
        reenter(false);
    }
}

class MenuInTheTutorial : public MenuFrame {
protected:
    static void setBattlesWon(int battlesWon) {
        cTutorialController::Instance()->f_Public_NotFinishedTutorialAtCampaignLevel(battlesWon);
    }
};

TEST_F(MenuInTheTutorial, OffersTheFinalEggAfterTheSeventhWin) {
    // During the tutorial the daily quest's bar counts battles won towards 7, and the egg's button
    // appears only when that is reached.
    setBattlesWon(6);
    reenter(true);
    EXPECT_EQ(player.textOf("bg_daily/bar/txt_value"), "6/7");
    EXPECT_FALSE(player.visible("btn_open_final_tutorial_egg"));

    setBattlesWon(7);
    reenter(false);
    EXPECT_TRUE(player.visible("gui_mainmenu_house"));
    player.tap("btn_battle");
    player.tap("btn_open_final_tutorial_egg");
    http->answer("/reward/chest/tutorial/complete", R"({"code": 200, "gold": 300, "gold_plus": 300})");
    player.waitFor("gui_open_egg/step0");
}

TEST_F(MenuInTheTutorial, TheBackKeyLeavesTheDialogThatTheHandPointsInto) {
    setBattlesWon(1);
    dialogs().f_Public_ShowDialog_CardInfo(CARD_ID("c001"));
    cTutorialController& tutorial = *cTutorialController::Instance();
    // The steps can only be moved on one at a time, up to the one where the hand points at the
    // upgrade button in the card dialog. The first back key then closes the dialog above, and the
    // second must leave this one standing.
    while (tutorial._currentTutorialStep() < TUTORIAL_STEPS::STEP16_MAINMENU_CLICK_UPGRAPE_BUTTON) {
        tutorial.f_Public_StepIncrease();
    }
    dialogs().f_Public_ShowDialog(BUY_MORE_RESOURCE);
    backKey();
    backKey();
    EXPECT_EQ(topDialog(), CARD_INFO);
}

TEST(TimeText, PadsToTwoDigitsAndLetsHoursGrow) {
    // Fractions are cut, not rounded: 3725.9 is 3600 + 120 + 5.9 and ends in 05. Times below zero
    // read as zero.
    EXPECT_EQ(f_TimeText(3725.9f), "01:02:05");
    EXPECT_EQ(f_TimeText(360000), "100:00:00");
    EXPECT_EQ(f_TimeText(-0.5f), "00:00:00");
}

}  // namespace
}  // namespace duskwend
