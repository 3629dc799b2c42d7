// What the gates refuse. The way that they let through is walked by the tutorial's journeys.

#include "data/data_manager.h"
#include "shell/main.h"
#include "support/services_test.h"
#include "support/test_battle.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/menu/main_menu.h"

namespace duskwend {
namespace {

using enum CHAR_CARD_ID;

constexpr CARD_ID kStoneRain = SPELL_CARD_ID::S001_STONE_RAIN;

cTutorialController& tutorial() {
    return *cTutorialController::Instance();
}

int step() {
    return f_StepNumber(tutorial()._currentTutorialStep());
}

// Climbs from 0 one step at a time, because restoring a step directly may land elsewhere: a saved
// 16 can resume at 14.
void skipTo(int wanted) {
    tutorial().f_Public_SetSavedString(Json::object({{"STEP", 0}}));
    while (step() < wanted) tutorial().f_Public_StepIncrease();
}

// Stands on the step before the wanted one and lets the controller move on by itself, so the
// result tells whether the step could be shown.
bool show(int wanted) {
    skipTo(wanted - 1);
    return tutorial().f_Public_CheckAndShowTutorialNextStep(true);
}

// Asks the gate about a new node that has just the name, so the real button need not be on the
// screen.
bool press(const std::string& name) {
    return tutorial().f_Public_Check_ClickButton(world().createNode(name));
}

class MenuGates : public ServicesTest {
protected:
    // The cards are in the account before the menu loads. The menu's arrival then takes the
    // tutorial from step 9 to step 10, where the first test begins.
    MenuGates() {
        for (const CARD_ID card : {C001_BIG_CROOD, C004_CHUN_RIDER})
            data().m_CardManager.m_UserCards.f_Public_AddCard(card, 1, 0);
        data().m_CardManager.m_UserCards.f_Public_AddCard(kStoneRain, 1, 0);
        skipTo(9);
        game.loadSceneNow("main_menu");
        game.step();
    }

    // Opening the army tab while on step 14 brings on step 15, once the grid is there.
    void openArmy() {
        skipTo(14);
        GS_MainMenu::Instance()->f_Public_ButtonUnclicked(game.find("btn_troop"));
        game.step();
    }

    NodeRef found(const std::string& path) { return game.find("grid_card_found/" + path); }
    static cDialogController& dialogs() { return *cDialogController::Instance(); }
};

// A refused press must leave the step at 10. The accepted one moves it to 11 at once, which is why
// the same button is refused the second time.
TEST_F(MenuGates, OnlyTheAwaitedButtonPassesAndOnlyOnce) {
    ASSERT_EQ(step(), 10);
    for (const char* other : {"btn_shop", "btn_thief", "btn_back", "btn_tutorial"}) EXPECT_FALSE(press(other)) << other;
    EXPECT_FALSE(tutorial().f_Public_Check_RemoveCard());
    EXPECT_EQ(step(), 10);

    EXPECT_TRUE(press("btn_house"));
    EXPECT_EQ(step(), 11);
    EXPECT_FALSE(press("btn_house"));
    game.step();
    EXPECT_FALSE(game.find("tutorial_step10"));
    EXPECT_EQ(game.find("tutorial_hand_ui")->parent()->name(), "egg0");

    EXPECT_TRUE(press("btn_egg_state1"));
    game.step();
    EXPECT_EQ(step(), 12);
    // It moves into the egg's dialog when that opens, and stays on the egg if it never does.
    EXPECT_EQ(game.find("tutorial_hand_ui")->parent()->name(), "egg0");
}

// Step 16 does not wait for either button. The yes button passes just while its own dialog is on
// top, and is refused again once the card's dialog is uncovered.
TEST_F(MenuGates, TheTopDialogDecides) {
    skipTo(16);
    dialogs().f_Public_ShowDialog_CardInfo(C001_BIG_CROOD);
    EXPECT_FALSE(press("btn_close_dialog"));
    dialogs().f_Public_ShowDialog(DIALOG_TYPE::SESSION_EXPIRED);
    EXPECT_TRUE(press("btn_end_of_session_yes"));
    dialogs().f_Public_RemoveLastDialog();
    EXPECT_FALSE(press("btn_end_of_session_yes"));
}

TEST_F(MenuGates, AnArmyStepWaitsForTheGridThenForItsCardThenForThatCardsButton) {
    // Without the grid, step 15 cannot be shown, and the picture of step 10 stays.
    EXPECT_FALSE(show(15));
    EXPECT_TRUE(game.find("tutorial_step10"));
    openArmy();
    ASSERT_EQ(step(), 15);

    const std::string info = "/btn_add_selected_card/bg_selected2/btn_troop_info";
    // The info button of c001 is refused until its card has been clicked, and clicking c004 does
    // not count. Afterwards c004's info button is still refused, and c001's leads to step 16.
    EXPECT_FALSE(tutorial().f_Public_Check_ClickButton(found("c001" + info)));
    EXPECT_FALSE(tutorial().f_Public_Check_ClickFoundCard(found("c004/btn_add_selected_card")));
    EXPECT_TRUE(tutorial().f_Public_Check_ClickFoundCard(found("c001/btn_add_selected_card")));
    EXPECT_FALSE(tutorial().f_Public_Check_ClickButton(found("c004" + info)));
    EXPECT_TRUE(tutorial().f_Public_Check_ClickButton(found("c001" + info)));
    EXPECT_EQ(step(), 16);

    // The first event leads from 16 to 17 and the second to 18; the third must change nothing.
    for (const int next : {17, 18, 18}) {
        tutorial().f_Public_Check_DummyTutorialEvent("dummy_tutorial_show_troop");
        EXPECT_EQ(step(), next);
    }
}

// Five seconds without a press must not end step 38. After its button, the gates let through even
// what they refused before: another tab's button, an empty node, and cards that nobody selected.
TEST_F(MenuGates, TheLastStepEndsOnlyByItsButtonAndOpensEveryGate) {
    show(38);
    game.run(5);
    EXPECT_EQ(step(), 38);
    EXPECT_TRUE(press("btn_tutorial"));
    EXPECT_FALSE(tutorial().f_Public_CheckAndShowTutorialNextStep(true));
    EXPECT_EQ(step(), 39);

    Vec3 landing;
    EXPECT_TRUE(press("btn_shop"));
    EXPECT_TRUE(tutorial().f_Public_Check_RemoveCard());
    EXPECT_TRUE(tutorial().f_Public_Check_ClickFoundCard({}));
    EXPECT_TRUE(tutorial().f_Public_Check_ClickCard(C003_GOLEM));
    EXPECT_TRUE(tutorial().f_Public_Check_DropCard(C003_GOLEM, Vec3(1), landing));
}

// The run stops at 3.3 seconds, and the five frames of a whole second follow. However often the
// flight's end is noticed in them, the step may rise from 9 to 10 but not to 11.
TEST_F(MenuGates, AnEggsFlightEndsOneStepHoweverLongTheFrame) {
    show(9);
    game.run(3.3);
    for (int frame = 0; frame < 5; ++frame) game.step(1);
    EXPECT_EQ(step(), 10);
}

TEST_F(MenuGates, AnEggThatHatchesAsTheMenuArrivesCanBeOpened) {
    cUserSlotDataManager& slots = data().m_UserSlotDataManager;
    slots.f_Public_GetAllEggs()[0] = cUserSlotData(7, "key", 4, 1, USER_SLOT_STATE::S3_EGG_IS_HATCHING);
    GS_MainMenu::Instance()->f_Public_ButtonUnclicked(game.find("btn_house"));
    // Pins the moment under test: the hatching has to end while the menu is still arriving. If the
    // state were already MAIN_MENU, the test would cover a different case.
    ASSERT_NE(cMain::Instance()->f_Public_GetGameState(), GAME_STATE::MAIN_MENU);
    slots.f_Public_BreakingDone("key");
    EXPECT_TRUE(game.find("egg0/btn_egg_state3")->isActiveInScene());
}

// The deck holds each card that the tests select or drop, and the battle has a trader before a
// test body begins.
class BattleGates : public BattleTest {
protected:
    BattleGates() {
        battle.start({.mode = PLAY_IN_MODE::TUTORIAL,
                      .side = JOB_TYPE::ATTACKER,
                      .map = 1,
                      .deck = {C001_BIG_CROOD, C002_MONKEY, C003_GOLEM, C004_CHUN_RIDER, kStoneRain}});
    }

    static bool select(CARD_ID card) { return tutorial().f_Public_Check_ClickCard(card); }
    // The gate writes the landing point: a mark in a guided drop, or kLetGoAt itself when play is
    // free. Comparing the two tells these cases apart.
    bool drop(CARD_ID card) { return tutorial().f_Public_Check_DropCard(card, kLetGoAt, landing); }
    // Holding means both a stopped clock and the screen's pause flag; either alone does not count.
    bool isHeld() { return battle.clock().scale() == 0 && battle.screen()._isPausedGame(); }

    const Vec3 kLetGoAt{1, 0, 2};
    Vec3 landing{0};
};

// A drop needs its card selected first. One selection then serves both guided drops, and after the
// second the card is refused again.
TEST_F(BattleGates, GuidedDropsComeInOrderAndLandOnTheirMarks) {
    show(4);
    EXPECT_FALSE(drop(C001_BIG_CROOD));
    EXPECT_FALSE(select(C002_MONKEY));
    EXPECT_TRUE(select(C001_BIG_CROOD));
    EXPECT_FALSE(select(C001_BIG_CROOD)) << "it would be put back";

    for (const char* name : {"trigger_tutorial_step4_1", "trigger_tutorial_step4_2"}) {
        // Copied before the drop, because the mark's node is gone after the next frame.
        const Vec3 mark = battle.find(name)->position();
        EXPECT_TRUE(isHeld());
        EXPECT_FALSE(drop(C002_MONKEY));
        EXPECT_TRUE(drop(C001_BIG_CROOD));
        EXPECT_EQ(landing, mark);
        battle.step();
        EXPECT_FALSE(battle.find(name));
    }
    EXPECT_FALSE(isHeld());
    EXPECT_FALSE(battle.find("tutorial_step4"));
    EXPECT_FALSE(drop(C001_BIG_CROOD));
}

TEST_F(BattleGates, PlayIsFreeOnlyAfterTheChargeTheSpellAndTheLastCombo) {
    // Free play means that a card can be dropped without being selected first, lands where it was
    // let go, and can be selected too.
    const auto isFree = [&] { return drop(C002_MONKEY) && landing == kLetGoAt && select(C002_MONKEY); };
    show(8);
    EXPECT_FALSE(isFree());
    EXPECT_TRUE(press("btn_attack"));
    EXPECT_TRUE(isFree());
    show(23);
    EXPECT_FALSE(isFree());

    show(24);
    EXPECT_FALSE(select(C002_MONKEY));
    EXPECT_TRUE(select(kStoneRain) && drop(kStoneRain));
    EXPECT_TRUE(isFree());
    show(25);
    EXPECT_TRUE(isFree());

    // In step 36 the spell can be selected but not dropped. The golem comes first, once, and then
    // the rider, selected once and dropped twice; play is free after that.
    show(36);
    EXPECT_TRUE(select(kStoneRain));
    EXPECT_FALSE(drop(kStoneRain));
    EXPECT_TRUE(select(C003_GOLEM) && drop(C003_GOLEM));
    // Both refusals are checked here, as the drop is tried when the selection has failed: the
    // golem is used up, and the rider is not selected yet.
    EXPECT_FALSE(select(C003_GOLEM) || drop(C004_CHUN_RIDER));
    EXPECT_TRUE(select(C004_CHUN_RIDER) && drop(C004_CHUN_RIDER) && drop(C004_CHUN_RIDER));
    EXPECT_TRUE(isFree());
    EXPECT_FALSE(isHeld());
}

TEST_F(BattleGates, OnlyTheTraderSetsOffARoadTriggerAndNeverADropMark) {
    show(5);
    const NodeRef trigger = battle.find("trigger_tutorial_step5");
    // A troop standing on the trigger for 4.5 seconds must not set it off.
    battle.spawn(JOB_TYPE::PROTECTOR, C003_GOLEM, trigger->position());
    battle.run(4.5);
    EXPECT_EQ(step(), 5);
    EXPECT_FALSE(battle.find("tutorial_step5"));

    // The trigger is brought to the trader, which saves waiting for the trader to walk there.
    trigger->setPosition(battle.trader().node().position());
    battle.run(0.1);
    EXPECT_EQ(step(), 6);
    EXPECT_FALSE(trigger);

    Node& body = *battle.trader().node().find("triggers/trigger_main_zone");
    // Hands the trader's own zone straight to each component of the drop mark, so the check does
    // not depend on the two touching in the scene.
    for (const auto& part : battle.find("trigger_tutorial_step6_1")->components()) part->onTriggerEnter(body);
    EXPECT_EQ(step(), 6);
}

}  // namespace
}  // namespace duskwend
