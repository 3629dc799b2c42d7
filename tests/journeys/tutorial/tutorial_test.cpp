// From an empty profile to the final egg, against the real local master.

#include <set>

#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "journeys/tutorial/pupil.h"
#include "platform/ui/inspection.h"
#include "support/local_master.h"
#include "tutorial/tutorial_text_controller.h"

namespace duskwend {
namespace {

using enum DIALOG_TYPE;

class Tutorial : public JourneyTest {
protected:
    explicit Tutorial(Vec2 size = {540, 960}) : player(master, {.size = size, .profile = profile.path()}) {}

    void playToStep(int step) {
        pupil.playUntil([&] { return Pupil::step() == step; });
    }

    LocalMaster master{LocalMaster::Options{{"skip_tutorial", "false"}}};
    TempFolder profile;
    Journey player;
    Pupil pupil{master, player};
};

struct Look {
    const char* name;
    Vec2 size;
    LANGUAGE language;
    bool showsSubSteps = false;
};

class TutorialPictures : public testing::WithParamInterface<Look>, public Tutorial {
protected:
    TutorialPictures() : Tutorial(GetParam().size) {}

    /// Once for each step or sub-step, while the guide is there.
    void pictureWhatIsNew() {
        const NodeRef words = player.visible("txt_say");
        const int step = Pupil::step();
        const int subStep = GetParam().showsSubSteps ? static_cast<int>(Pupil::tutorial()._subStep()) : 0;
        if (!words || !seen.emplace(step, subStep).second) return;
        if (const auto typist = words->get<cTutorialTextController>()) typist->f_Public_FullText();
        player.picture(fmt::format("tutorial_{}_{:02}_{:02}", GetParam().name, step, subStep), 0.4);

        const NodeRef fingertip = player.visible("fingertip");
        if (!fingertip) return;
        EXPECT_FALSE(platform::ui::screenBox(*words->parent()).contains(Vec2(fingertip->position())))
            << "the bubble covers the target of step " << step;
    }

    std::set<std::pair<int, int>> seen;
};

TEST_P(TutorialPictures, ShowEveryStep) {
    player.waitForState(GAME_STATE::SPLASH_SCREEN);
    cDataManager::Instance()->set_language(GetParam().language);
    pupil.beforeMove = [this] { pictureWhatIsNew(); };
    playToStep(39);

    std::set<int> steps;
    for (const auto& [step, subStep] : seen) steps.insert(step);
    EXPECT_EQ(steps.size(), 38u);
}

INSTANTIATE_TEST_SUITE_P(, TutorialPictures,
                         testing::Values(Look{"en", {540, 960}, LANGUAGE::ENGLISH, true},
                                         Look{"tall", {450, 975}, LANGUAGE::VIETNAM},
                                         Look{"wide", {720, 960}, LANGUAGE::ENGLISH}),
                         [](const auto& look) { return look.param.name; });

TEST_F(Tutorial, FollowingTheHandWinsEveryBattleAndTheFinalEgg) {
    struct Moment {
        int step;
        int dropped;
        int hidden;
    };
    // A drop that the player cannot pay for moves the hand on all the same, so the troops are counted.
    const Moment moments[] = {{5, 2, 0}, {7, 6, 4}, {8, 8, 4}, {23, 3, 0}, {24, 3, 4}, {25, 3, 0}, {36, 3, 0}};
    int lastStep = 0;
    pupil.beforeMove = [&] { EXPECT_GE(Pupil::step(), std::exchange(lastStep, Pupil::step())) << "a battle was lost"; };

    for (const Moment& moment : moments) {
        playToStep(moment.step);
        if (moment.step == 36) pupil.playUntil([&] { return !player.visible("fingertip"); });
        const GS_ActionPhase& battle = *GS_ActionPhase::Instance();
        const auto isHidden = [](const NodeRef& troop) { return troop->get<cCharacterController>()->_isInvisible(); };
        EXPECT_EQ(battle.m_APCostSupporter.m_APCostData_Player._totalHeadCount(), moment.dropped) << moment.step;
        EXPECT_EQ(std::ranges::count_if(battle.f_Public_GameObject_GetSideList(JOB_TYPE::ATTACKER), isHidden),
                  moment.hidden)
            << moment.step;
    }

    playToStep(39);
    player.picture("tutorial_training");
    pupil.playUntil([&] { return Pupil::tutorial()._currentReplayDone() == 7 && player.visible("btn_thief"); });
    player.picture("tutorial_final_egg");
    pupil.playToTheEnd();
    EXPECT_EQ(Pupil::tutorial()._currentTutorialStep(), TUTORIAL_STEPS::DONE_ALL);
    EXPECT_EQ(cDataManager::Instance()->_totalRankPoints(), 7 * 30);

    player.killAndRestart();
    player.waitForState(GAME_STATE::SPLASH_SCREEN);
    EXPECT_TRUE(Pupil::tutorial()._isDoneAll()) << "by the save alone";
    player.waitForState(GAME_STATE::MAIN_MENU);
    EXPECT_TRUE(Pupil::tutorial()._isDoneAll());
}

TEST_F(Tutorial, EachGuidedBattleCanBeLostAndTriedAgain) {
    // The guided drops cannot lose, so fate steps in.
    const std::pair<int, int> battles[] = {{8, 2}, {23, 20}, {36, 34}};
    for (const auto& [step, startStep] : battles) {
        playToStep(step);
        const int wins = Pupil::tutorial()._currentReplayDone();
        pupil.beforeMove = [&] {
            if (!Pupil::isInBattle()) return;
            cTraderController& trader = *GS_ActionPhase::Instance()->m_TraderController;
            if (cDataManager::Instance()->_jobType() == JOB_TYPE::ATTACKER) return trader.f_Public_Common_Heal(100000);
            trader.f_Common_TakeDamage({100000, {CHAR_CARD_ID::C003_GOLEM, 0}});
        };
        playToStep(startStep);
        EXPECT_EQ(Pupil::tutorial()._currentReplayDone(), wins);
        pupil.beforeMove = nullptr;
    }
    pupil.playToTheEnd();
}

enum class Mishap { Killed, Closed, SaveLost };
constexpr const char* kMishapNames[] = {"killed", "closed", "save_lost"};

class TutorialInterrupted : public Tutorial, public testing::WithParamInterface<Mishap> {
protected:
    /// After the third win a login skips the rest of the guidance, so a journey meets only one of steps 37 and 38. It
    /// also leaves a lost deck for the player to fill.
    static bool isInterruptedAt(int step) {
        if (step == 37) return GetParam() == Mishap::Killed;
        if (step == 38) return GetParam() == Mishap::Closed;
        return step >= 1 && step < 37;
    }

    void interrupt() {
        if (GetParam() == Mishap::Closed) return player.restart();
        if (GetParam() == Mishap::SaveLost) std::filesystem::remove_all(profile.path() / "storage");
        player.killAndRestart();
    }
};

TEST_P(TutorialInterrupted, AtEveryStepItStillComesToItsEnd) {
    std::set<int> interrupted;
    pupil.beforeMove = [&] {
        const int step = Pupil::step();
        if (!isInterruptedAt(step) || !interrupted.insert(step).second) return;
        // Twice, since the login saves the step that it resumes at.
        for (int time = 0; time < 2; ++time) {
            interrupt();
            player.waitForState(GAME_STATE::MAIN_MENU);
        }
    };
    pupil.playToTheEnd();
    EXPECT_GE(interrupted.size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(, TutorialInterrupted, testing::Values(Mishap::Killed, Mishap::Closed, Mishap::SaveLost),
                         [](const auto& mishap) { return kMishapNames[mishap.index]; });

TEST_F(Tutorial, AStrayDragTheBackKeyAndAFailedPreviewAreNoDeadEnds) {
    playToStep(4);
    const Vec2 card(player.waitFor("c001/card")->position());
    player.drag(card, card + Vec2(0, 300));
    player.drag(card, card + Vec2(40, 0));
    player.drag(card, {270, 330});

    playToStep(9);
    player.pressKey(platform::Key::Back);
    player.run(5);
    player.waitForDialog(EXIT_GAME, 0);
    player.pressKey(platform::Key::Back);

    playToStep(11);
    master.kill();
    player.tap("btn_egg_state1");
    player.waitForDialog(REQUEST_DISCONNECTED);
    master.restart();
    player.pressKey(platform::Key::Back);
    player.waitForDialog(NO_DIALOG);
    const NodeRef fingertip = player.visible("fingertip");
    ASSERT_TRUE(fingertip) << "after a failed preview the hand points at the egg again";
    player.tapAt(Vec2(fingertip->position()));
    player.waitForDialog(EGG_INFO);

    for (const auto& [step, dialog] : {std::pair(12, EGG_INFO), {16, CARD_INFO}, {29, EGG_INFO}}) {
        playToStep(step);
        player.pressKey(platform::Key::Back);
        player.waitForDialog(dialog, 0);
    }
    playToStep(31);
}

TEST_F(Tutorial, NeitherAnUnpaidWinNorAFailedHatchingIsADeadEnd) {
    playToStep(8);
    master.kill();
    pupil.playUntil([&] { return static_cast<bool>(player.visible("btn_retry")); });
    master.restart();
    player.tap("btn_back");
    player.waitForState(GAME_STATE::MAIN_MENU);
    player.waitUntil("the first battle again", [] { return Pupil::step() == 2; });

    playToStep(12);
    player.waitForDialog(EGG_INFO);
    master.kill();
    player.tap("btn_startunlock");
    player.waitForDialog(REQUEST_DISCONNECTED);
    master.restart();
    player.pressKey(platform::Key::Back);
    player.tap("btn_egg_state1");
    player.tap("btn_startunlock");
    playToStep(14);
}

}  // namespace
}  // namespace duskwend
