/*
 * Steps a small world by chosen amounts of time and checks which events an animator fires and how
 * it poses its targets. The controller is made of JSON states, which change through the integer
 * "switch" or by running into their "next" state. Fighter records the events and offers a float to
 * animate, and its reaction to "end" changes the state while a step is still being worked off.
 */
#include <gmock/gmock.h>

#include "platform/animation/components.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/scene/actions.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// Hears the events, and rests after each blow as a troop does.
class Fighter : public Component {
public:
    void expose(Actions& actions) override {
        actions.add("hear", [this](const Json& what) {
            heard.push_back(what.asString());
            // Asks for idle from inside the event, so the rest of a long step already belongs to
            // idle.
            if (what == "end") node().get<Animator>()->setInteger("switch", 1);
        });
    }
    // For an unknown property the span is empty, which tells the animator that there is nothing to
    // drive.
    std::span<float> animatable(std::string_view property) override { return {&glow, property == "glow" ? 1u : 0u}; }

    std::vector<std::string> heard;
    float glow = 0.25f;
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Both registrations must precede instantiate, which creates the components by name.
        registerAnimationComponents(world.componentTypes());
        world.componentTypes().add<Fighter>();
        // Event times are fractions of a state's length, so "breath" comes 0.05 seconds into idle.
        // The events of attack are listed out of order, yet have to fire in order of time.
        world.assets().define("animation/test_base.json", R"({"states": {
            "spawn": {"length": 0.1, "next": "idle", "exit": ["hear", "spawned"]},
            "idle": {"when": 1, "length": 0.1, "loop": true, "events": [[0.5, "hear", "breath"]]},
            "attack": {"when": 6, "length": 0.1, "events": [[1, "hear", "end"], [0.5, "hear", "hit"]]}}})");
        world.assets().define("animation/test_fighter.json", R"({"extends": "test_base", "states": {
            "pose": {"when": 9, "length": 1, "tracks": {"arm:position": [[0, 0], [1, [0, 8, 0], "linear"]],
                     "arm:active": [[0, true], [0.9, false]], "Fighter.glow": 1}}}})");
        root = world.instantiate(
            Template::parse(world.assets(), "fighter",
                            R"({"Fighter": {}, "Animator": {"controller": "test_fighter"}, "children": {"arm": {}}})"));
        animator = root->get<Animator>();
        fighter = root->get<Fighter>();
    }

    World world;
    NodeRef root;
    Handle<Animator> animator;
    Handle<Fighter> fighter;
};

TEST_F(AnimatorTest, ALongFrameSkipsNoEventEvenWithoutPosing) {
    world.service<AnimationSystem>().setPosing(false);
    world.step(0.27);
    // Spawn ends at 0.1, and idle then breathes at 0.15 and 0.25.
    EXPECT_THAT(std::exchange(fighter->heard, {}), ElementsAre("spawned", "breath", "breath"));
    animator->setInteger("switch", 6);
    world.step(0.16);
    // "hit" falls at 0.05 and "end" at 0.1. The remaining 0.06 seconds run in idle, just enough
    // for its breath.
    EXPECT_THAT(fighter->heard, ElementsAre("hit", "end", "breath"));
}

TEST_F(AnimatorTest, AskingAgainRestartsAStateOnlyAfterAnotherValue) {
    animator->setInteger("switch", 6);
    world.step(0.04);
    animator->setInteger("switch", 6);
    world.step(0.02);
    // 0.04 and 0.02 seconds of 0.1 make 0.6, so the second request didn't restart the state.
    EXPECT_NEAR(animator->normalizedTime(), 0.6f, 1e-4f);
    animator->setInteger("switch", 1);
    animator->setInteger("switch", 6);
    world.step(0.02);
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, PosesBySpeedOnEitherClockAndReturnsToRest) {
    const NodeRef arm = root->find("arm");
    animator->play("pose");
    animator->setSpeed(2);
    world.clock().setScale(0);
    world.step(0.25);
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0);

    animator->setUnscaled(true);
    world.step(0.25);
    // 0.25 seconds at double speed reach the middle of the pose, half of the way to 8. The step
    // before didn't count, as the scaled clock stood still.
    EXPECT_FLOAT_EQ(arm->localPosition().y, 4);
    EXPECT_FLOAT_EQ(fighter->glow, 1);
    world.step(0.25);
    EXPECT_FALSE(arm->isActive());

    animator->setInteger("switch", 1);
    world.step();
    // Idle has no tracks, so everything that the pose had moved goes back to its value from
    // before.
    EXPECT_TRUE(arm->isActive());
    EXPECT_FLOAT_EQ(arm->localPosition().y, 0);
    EXPECT_FLOAT_EQ(fighter->glow, 0.25f);
}

TEST_F(AnimatorTest, ATrackWithoutATargetIsReportedOnceAndEventsGoOn) {
    log::Capture log;
    root->find("arm")->setName("leg");
    world.step(0.11);
    world.step(0.01);
    // Two tracks name the arm and two steps are run, but a single error is logged, even though the
    // pose is never played.
    EXPECT_THAT(log.take(log::Level::Error), ElementsAre(testing::HasSubstr(R"(has no "arm")")));
    EXPECT_THAT(fighter->heard, ElementsAre("spawned"));
}

}  // namespace
}  // namespace platform
