// Random play against a master server that sometimes fails.

#include "faults/monkey.h"

#include "battle/session/action_phase.h"
#include "faults/rounds.h"
#include "tutorial/tutorial_controller.h"

namespace duskwend {
namespace {

/// One request in five goes wrong, in one of the ways in which a line or a server does.
void makeUnreliable(Monkey& monkey) {
    // The hook draws from the monkey's own dice, so the seed that fixes the play also fixes which
    // requests fail and how. It stays in place until misbehave is set to nullptr.
    monkey.master.misbehave = [&](const platform::http::Request& request) -> TestMaster::Outcome {
        Mutator& dice = monkey.dice;
        if (!dice.oneIn(5)) return monkey.master.honestly(request);
        tally("failures of the master");
        switch (dice.below(8)) {
            case 0:
            case 1: return {{true, "the line is dead", ""}};
            // Here the master does handle the request and the game is told that it failed, so the
            // two sides disagree about what has happened. The dead line above never reaches the
            // master at all.
            case 2: return {{true, "the answer was lost", monkey.master.answer(request)}, dice.between(0, 3)};
            case 3:
            case 4: return {monkey.master.honestly(request).transfer, dice.between(1, 12)};
            case 5: return {{}, 1e9};
            case 6: return {{true, "", "<html>Bad gateway</html>"}};
            // The doubled braces come out as single ones, giving for instance {"code":203}: sound
            // JSON that carries a code but no data.
            default: return {{true, "", fmt::format(R"({{"code":{}}})", dice.pick({203, 901, 999, 1102}))}};
        }
    };
}

TEST(Monkey, LeavesTheMenuPlayableAndTheProgressSaved) {
    forEachSeed(3, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        for (int spell = 0; spell < 4; ++spell) {
            makeUnreliable(monkey);
            monkey.play(60);
            // Battles end while the master is still unreliable.
            monkey.hurry();
            monkey.play(15);
            // Honest answers have to return before the search for a way back, or a fresh failure
            // could throw the game off again and the test would blame the menu for it.
            monkey.master.misbehave = nullptr;
            monkey.findWayBack();
        }
        monkey.startBattle();
        monkey.expectProgressToSurvive();
    });
}

TEST(Monkey, GetsOutOfEveryBattle) {
    forEachSeed(2, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::Spoilt);
        monkey.startBattle();
        // The battle is started while the master still answers honestly, so each run is sure to
        // have a battle to get out of.
        makeUnreliable(monkey);
        monkey.play(80);
        monkey.hurry();
        monkey.play(30);
        monkey.master.misbehave = nullptr;
        monkey.findWayBack();
        // A replay is a battle too, so when the button is there the way out of it is tried as
        // well.
        if (monkey.tap("btn_replay")) monkey.play(20);
        monkey.findWayBack();
        monkey.expectProgressToSurvive();
    });
}

/// The guided steps let only the right input through, so trying everything gets on wherever there is a way on.
TEST(Monkey, CannotDerailTheTutorial) {
    forEachSeed(1, [](std::uint64_t seed) {
        Monkey monkey(seed, Monkey::Account::New);
        const auto isGuided = [] {
            return cTutorialController::Instance()->_currentTutorialStep() < TUTORIAL_STEPS::DONE_FIRST_STEP;
        };
        TUTORIAL_STEPS step{};
        int spellsAtStep = 0;
        makeUnreliable(monkey);
        for (int spell = 0; isGuided(); ++spell) {
            monkey.play(10);
            const cTutorialController& tutorial = *cTutorialController::Instance();
            spellsAtStep = std::exchange(step, tutorial._currentTutorialStep()) == step ? spellsAtStep + 1 : 0;
            // From here on a lack of progress can no longer be put down to a failing master.
            if (spell == 150) monkey.master.misbehave = nullptr;
            if (spellsAtStep > 150 || spell > 1500)
                monkey.game.waitUntil(
                    fmt::format("a way on from step {}", f_StepNumber(step)), [] { return false; }, 0);
        }
        // The tutorial may be over before spell 150, with the master still unreliable.
        monkey.master.misbehave = nullptr;
        monkey.findWayBack();
        monkey.startBattle();
        monkey.expectProgressToSurvive();
    });
}

}  // namespace
}  // namespace duskwend
