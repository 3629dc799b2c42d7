#pragma once

#include <functional>
#include <optional>

#include "support/journey.h"
#include "support/scripted_player.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {

/// A new player who knows nothing. They tap where the hand points and on whatever says "continue", and drop no card
/// of their own until the guide has left; from then on the scripted player chooses their moves.
class Pupil {
public:
    Pupil(const LocalMaster& master, Journey& player) : master_(master), player_(player) {}

    /// Called a few times a second, before each move. It may restart the client.
    std::function<void()> beforeMove;

    /// Throws when too long has passed since the last win.
    void playUntil(const std::function<bool()>& isThere);
    void playToTheEnd();

    static const cTutorialController& tutorial() { return *cTutorialController::Instance(); }
    static int step() { return f_StepNumber(tutorial()._currentTutorialStep()); }
    static bool isInBattle();

private:
    void move();
    void playFreeBattle();
    void goOnTraining();

    const LocalMaster& master_;
    Journey& player_;
    int wins_ = 0;
    int movesSinceWin_ = 0;
    std::optional<ScriptedPlayer> mind_;
    std::optional<CARD_ID> selected_;
};

}  // namespace duskwend
