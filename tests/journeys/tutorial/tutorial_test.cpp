// From an empty profile to the final egg, against the real local master.

#include <set>

#include "battle/session/action_phase.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "journeys/tutorial/guide_layout.h"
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
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << look.name;
}

/// What a step asks the player to tap, by the end of its path, and the texts in it that the hand must leave readable:
/// those that the guide's words are about, and a card's price; "*" for all of them, as on a button with a price or a
/// time. Last, those beside it that the words are about. A step or sub-step that is not listed points at the mark
/// where a guided drop lands. Where two are listed, the first one shown is meant.
struct Aim {
    int step;
    int subStep;
    std::string_view target;
    std::string_view named = "*";
    std::string_view beside = "";
};

constexpr Aim kAims[] = {
    {1, 0, "btn_tutorial"},
    {2, 0, "btn_thief", "txt_side"},
    {4, 1, "c001", "txt_value_cost"},
    {6, 6, "c002", "txt_value_cost"},
    {7, 16, "c001", "txt_value_cost"},
    {8, 0, "btn_attack"},
    {10, 0, "btn_house", "txt_name"},
    {11, 0, "bg_eggs/egg0", "txt_label"},
    // Until the egg's dialog has opened.
    {12, 0, "btn_startunlock"},
    {12, 0, "bg_eggs/egg0", "txt_label"},
    // The time until it hatches, then the button that opens it.
    {13, 0, "bg_eggs/egg0", "txt_value|txt_label"},
    {14, 0, "btn_troop", "txt_name"},
    {15, 10, "c001/btn_add_selected_card", "txt_value_cost|txt_value"},
    // The card's buttons unfold below it, in one of two popups: for a card in the deck, and for one that is not.
    {15, 11, "c001/btn_add_selected_card/bg_selected2/btn_troop_info"},
    {15, 11, "c001/btn_add_selected_card/bg_selected1/btn_troop_info"},
    {16, 0, "btn_cardinfo_upgrade"},
    {17, 12, "c004/btn_add_selected_card", "txt_value_cost"},
    {17, 13, "c004/btn_add_selected_card/bg_selected1/btn_troop_use"},
    {18, 14, "s001/btn_add_selected_card", "txt_value_cost"},
    {18, 15, "s001/btn_add_selected_card/bg_selected1/btn_troop_use"},
    {19, 0, "btn_battle", "txt_name"},
    {20, 0, "btn_trade", "txt_side"},
    {22, 19, "c001", "txt_value_cost"},
    {22, 22, "c004", "txt_value_cost"},
    // A spell costs no energy, only time: its time, and the pace of the energy, stay in view.
    {24, 24, "s001", "txt_value_cost", "txt_energy_rate"},
    {27, 0, "btn_house", "txt_name"},
    {28, 0, "bg_eggs/egg0", "txt_label"},
    {29, 0, "btn_startunlock"},
    {29, 0, "bg_eggs/egg0", "txt_label"},
    {30, 0, "bg_eggs/egg0", "txt_value|txt_label"},
    {31, 0, "btn_troop", "txt_name"},
    {32, 27, "c003/btn_add_selected_card", "txt_value_cost"},
    {32, 28, "c003/btn_add_selected_card/bg_selected1/btn_troop_use"},
    {33, 0, "btn_battle", "txt_name"},
    {34, 0, "btn_thief", "txt_side"},
    {36, 29, "c003", "txt_value_cost"},
    {36, 31, "c004", "txt_value_cost"},
    {38, 0, "btn_tutorial"},
};

class TutorialPictures : public testing::WithParamInterface<Look>, public Tutorial {
protected:
    TutorialPictures() : Tutorial(GetParam().size) {}

    /// Once for each step or sub-step, while the guide is there: a picture, and what a player would find wrong with
    /// the hand and the answer.
    void lookAtWhatIsNew() {
        const NodeRef words = player.visible("txt_say");
        const int step = Pupil::step();
        const int subStep = static_cast<int>(Pupil::tutorial()._subStep());
        if (!words || !seen.emplace(step, subStep).second) return;
        if (const auto typist = words->get<cTutorialTextController>()) typist->f_Public_FullText();
        player.picture(fmt::format("tutorial_{}_{:02}_{:02}", GetParam().name, step, subStep), 0.4);

        const NodeRef fingertip = player.visible("fingertip");
        if (!fingertip) return;
        EXPECT_FALSE(platform::ui::screenBox(*words->parent()).contains(Vec2(fingertip->position())))
            << "the bubble covers the target of step " << step;
        const auto [target, aimed] = aimOf(step, subStep);
        ASSERT_TRUE(target) << "nothing to tap at step " << step << "." << subStep;
        for (const std::string& fault : guideLayoutFaults(target, aimed, [&] { player.step(); }))
            ADD_FAILURE() << "step " << step << "." << subStep << ": " << fault;
    }

    std::pair<NodeRef, Aimed> aimOf(int step, int subStep) {
        for (const Aim& aim : kAims) {
            if (aim.step != step || aim.subStep != subStep) continue;
            if (NodeRef target = player.visible(aim.target)) return {target, {aim.named, aim.beside}};
        }
        return {dropMark(), {""}};
    }

    std::set<std::pair<int, int>> seen;
};

TEST_P(TutorialPictures, ShowEveryStepWithTheHandOnWhatItAsksFor) {
    player.waitForState(GAME_STATE::SPLASH_SCREEN);
    cDataManager::Instance()->set_language(GetParam().language);
    pupil.beforeMove = [this] { lookAtWhatIsNew(); };
    playToStep(39);

    std::set<int> steps;
    for (const auto& [step, subStep] : seen) steps.insert(step);
    EXPECT_EQ(steps.size(), 38u);
}

INSTANTIATE_TEST_SUITE_P(, TutorialPictures,
                         testing::Values(Look{"en", {540, 960}, LANGUAGE::ENGLISH},
                                         Look{"vn", {540, 960}, LANGUAGE::VIETNAM},
                                         Look{"tall_en", {480, 1040}, LANGUAGE::ENGLISH},
                                         Look{"tall", {480, 1040}, LANGUAGE::VIETNAM},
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
