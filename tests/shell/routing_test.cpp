/*
 * Sends button presses and the back key through the real screens and checks which dialog each one
 * opens. The fixture loads the start scene and waits for the splash screen, from which a test
 * moves on to the menu or the battle. The answer helpers read the top dialog and then close them
 * all, so one press cannot affect the next.
 */
#include "battle/session/action_phase.h"
#include "platform/animation/animator.h"
#include "shell/button_controller.h"
#include "shell/main.h"
#include "support/scripted_http.h"
#include "support/services_test.h"
#include "tutorial/tutorial_controller.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

/// The real screens, for a player who is past the tutorial.
class Routing : public GameTest {
protected:
    Routing() {
        // Installed before the scene loads, so that requests made while it starts already meet the
        // scripted replies.
        ScriptedHttp::install();
        game.loadSceneNow("start");
        // EXPECT rather than ASSERT, because ASSERT returns from its function and GoogleTest does
        // not allow that in a constructor.
        EXPECT_TRUE(game.runUntil([] { return root().m_CurrentGS == GAME_STATE::SPLASH_SCREEN; }));
        cTutorialController::Instance()->f_Public_FinishedTutorial(true);
    }

    void enterMenu() {
        root().f_Public_ChangeGameState(GAME_STATE::MAIN_MENU);
        // A failed ASSERT leaves only this helper; the calling test goes on and reports its own
        // failures.
        ASSERT_TRUE(game.runUntil([] { return root().m_CurrentGS == GAME_STATE::MAIN_MENU; }));
        game.step();
    }
    static cMain& root() { return *cMain::Instance(); }
    static cDialogController& dialogs() { return *cDialogController::Instance(); }

    /// The dialog that a press leaves open.
    DIALOG_TYPE answerTo(const char* button) {
        // A bare node with the button's name is enough, since the press is routed by name.
        cButtonController::f_Public_BTN_Click(game.createNode(button));
        return takeDialog();
    }
    DIALOG_TYPE answerToBackKey() {
        game.input().push({.kind = platform::InputEvent::Kind::KeyDown, .key = platform::Key::Back});
        // The key is only queued by the push; frames have to run before a screen can react to it.
        game.run(0.1);
        return takeDialog();
    }
    static DIALOG_TYPE takeDialog() {
        // The type must be read before the dialogs are removed, or the answer would be lost.
        const DIALOG_TYPE top = dialogs().f_Public_GetLastDialogType();
        dialogs().f_Public_RemoveAllDialog();
        return top;
    }
};

TEST_F(Routing, PressesAndTheBackKeyGoToTheScreenOfTheCurrentState) {
    EXPECT_EQ(answerTo("btn_credit"), NO_DIALOG);
    enterMenu();
    EXPECT_EQ(answerTo("btn_credit"), CREDIT);
    EXPECT_EQ(answerToBackKey(), EXIT_GAME);

    // A state whose screen is gone, or that has none, takes neither.
    for (const GAME_STATE state : {GAME_STATE::NONE, GAME_STATE::SPLASH_SCREEN, GAME_STATE::ACTION_PHASE}) {
        root().f_Public_ChangeGameStateFromServer(state);
        EXPECT_EQ(answerTo("btn_exit"), NO_DIALOG);
        EXPECT_EQ(answerToBackKey(), NO_DIALOG);
    }

    cDataManager::Instance()->set_playingMode(PLAY_IN_MODE::DEBUG_ON_CLIENT);
    root().f_Public_ChangeToActionPhase(0);
    // The state alone is not enough, as the loop above showed for ACTION_PHASE: presses are
    // answered once the battle screen exists.
    ASSERT_TRUE(game.runUntil([] { return static_cast<bool>(GS_ActionPhase::Instance()); }));
    EXPECT_EQ(answerTo("btn_exit"), EXIT_GAME);
    // In battle the exit button asks, but the back key neither opens a dialog nor quits.
    EXPECT_EQ(answerToBackKey(), NO_DIALOG);
    EXPECT_FALSE(game.hasQuit());
}

TEST_F(Routing, TheBackKeyLeavesTheSplashScreen) {
    // The returned dialog is ignored, because here the key quits at once without asking.
    answerToBackKey();
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(Routing, AnOutOfEnergyNoticeIsClosedByItsOwnAnimation) {
    enterMenu();
    for (const auto& [notice, side] :
         {std::pair(SEARCH_OUT_OF_ENERGY_THIEF, "thief"), std::pair(SEARCH_OUT_OF_ENERGY_TRADER, "trader")}) {
        dialogs().f_Public_ShowDialog(notice);
        game.run(2);
        const NodeRef dialog = dialogs().f_Public_GetDialogGameObjectType(notice);
        // Setting "switch" on the label's animator stands in for the end of the notice. No button
        // is pressed, and the dialog must be gone within one second.
        dialog->find(fmt::format("bg_txt/txt_search_out_of_energy_{}", side))
            ->get<platform::Animator>()
            ->setInteger("switch", 1);
        EXPECT_TRUE(game.runUntil([] { return !dialogs().f_Public_CheckHasDialog(); }, 1)) << side;
    }
}

}  // namespace
}  // namespace duskwend
