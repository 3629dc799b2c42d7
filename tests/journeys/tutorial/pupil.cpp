/*
 * Steers a journey through the tutorial as a loop of single moves. Each round asks whether the
 * goal is reached, counts the round against the player's patience, runs the test's hook, makes one
 * move and lets the game go on for a moment. A move reads the screen afresh, so the loop carries
 * on after a hook has restarted the client. The plan for a battle and the card in hand are
 * remembered only while that battle lasts.
 */
#include "journeys/tutorial/pupil.h"

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "platform/render/camera.h"
#include "shell/main.h"
#include "support/local_master.h"
#include "ui/dialogs/dialog_controller.h"

namespace duskwend {
namespace {

constexpr double kReactionTime = 0.4;
/// In seconds without a win: enough for the steps in the menu, a lost battle and the same again.
constexpr double kPatience = 360;

}  // namespace

bool Pupil::isInBattle() {
    const Handle<GS_ActionPhase> screen = GS_ActionPhase::Instance();
    return screen && screen->_isReady();
}

void Pupil::playUntil(const std::function<bool()>& isThere) {
    while (!isThere()) {
        const int wins = tutorial()._currentReplayDone();
        // Both counters outlive a call, so patience spans several goals in a row; only a changed
        // number of wins renews it. It is measured in moves: 360 / 0.4 makes the 900th move
        // without a win the one that fails.
        if (std::exchange(wins_, wins) != wins) movesSinceWin_ = 0;
        const bool hasPatience = ++movesSinceWin_ * kReactionTime < kPatience;
        // The outcome is already decided, so with no time to wait this only reports lost patience,
        // naming the step and the wins.
        player_.waitUntil(
            fmt::format("a way on from step {} with {} wins", step(), wins), [&] { return hasPatience; }, 0);
        if (beforeMove) beforeMove();
        move();
        player_.run(kReactionTime);
    }
}

void Pupil::playToTheEnd() {
    playUntil([] { return tutorial()._isDoneAll(); });
}

void Pupil::move() {
    if (!isInBattle()) {
        mind_.reset();
        selected_.reset();
    }
    // The master's clock is real, and lags behind the journey's.
    if (player_.visible("btn_egg_state3")) master_.execute("UPDATE eggs SET hatching_since = hatching_since - 60");
    for (const char* goOn : {"btn_back", "btn_openegg_tap", "btn_cardinfo_upgrade_tap"}) {
        // One tap ends the move, since the screen may change under the next one.
        if (player_.visible(goOn)) return player_.tap(goOn);
    }
    if (const NodeRef fingertip = player_.visible("fingertip")) return player_.tapAt(Vec2(fingertip->position()));
    // Until the guided steps are over, a missing hand means waiting.
    if (tutorial()._currentTutorialStep() < TUTORIAL_STEPS::DONE_FIRST_STEP) return;
    if (isInBattle()) return playFreeBattle();
    if (cMain::Instance()->f_Public_GetGameState() == GAME_STATE::MAIN_MENU) goOnTraining();
}

void Pupil::playFreeBattle() {
    if (!mind_) {
        std::vector<CARD_ID> deck;
        for (const CARD_TOTAL_DATA& card : f_Battle_Deck().f_Public_GetAllCards()) deck.push_back(card.m_CardID);
        mind_.emplace(f_Battle_PlayerSide(), deck, tutorial()._currentReplayDone());
    }
    const std::optional<Move> choice = mind_->choose(GS_ActionPhase::Instance()->m_APCostSupporter.m_APCostData_Player);
    if (!choice) return;
    // A second tap would put the card back.
    if (std::exchange(selected_, choice->card) != choice->card)
        player_.tapAt(Vec2(player_.waitFor(choice->card._name() + "/card")->position()));
    player_.tapAt(Vec2(world().find("camera")->get<platform::Camera>()->worldToScreen(choice->ground)));
}

void Pupil::goOnTraining() {
    const int wins = tutorial()._currentReplayDone();
    // The order matters: the dialog is closed first, then the choice of sides is opened, and only
    // then is a side tapped. Sides alternate, so 4 wins lead to the thief and 5 to the trader.
    if (cDialogController::Instance()->f_Public_GetLastDialogType() == DIALOG_TYPE::RANK_INFO) {
        player_.pressKey(platform::Key::Back);
    } else if (!player_.visible("btn_thief")) {
        player_.tap("btn_battle");
    } else if (wins < tutorial()._maxCampainMap()) {
        player_.tap(wins % 2 == 0 ? "btn_thief" : "btn_trade");
    } else {
        player_.tap("btn_open_final_tutorial_egg");
    }
}

}  // namespace duskwend
