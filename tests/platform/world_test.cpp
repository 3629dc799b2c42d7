/*
 * Exercises the world without any interface: the life of components, time, delayed calls,
 * routines, scene loads, transforms and templates. A probe component notes its callbacks in a
 * diary kept as a service of the world and counts its updates, and the tests read both between
 * steps. Content comes from text defined in the tests. Activation acts at once, whereas start,
 * destruction, scene loads and quitting take effect during a later step, so it matters where a
 * test steps the world.
 */
#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/fields.h"
#include "platform/scene/singleton.h"
#include "platform/scene/template.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> entries;
};

class Probe : public Component, public SceneSingleton<Probe> {
public:
    void configure(Fields& fields) override {
        fields.read("text", text);
        fields.read("size", size);
        fields.read("friend", companion);
    }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { ++fixedSteps; }
    void update() override {
        // When "follows" is set and the node is absent, following the empty result throws, and the
        // count below is not reached.
        if (follows) node().find("nest/egg")->destroy();
        ++updates;
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

    // Counts once immediately, once after a second of unscaled time, and once after a further
    // second of scaled time. The routine holds its own share of the counter, so the use count
    // shows whether the routine still exists.
    Routine count(std::shared_ptr<int> counter) {
        ++*counter;
        co_await waitUnscaled(1);
        ++*counter;
        co_await waitSeconds(1);
        ++*counter;
    }

    std::string text;
    Vec2 size{0};
    NodeRef companion;
    int fixedSteps = 0;
    int updates = 0;
    bool follows = false;

private:
    void note(const char* what) { world().service<Diary>().entries.emplace_back(what); }
};

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        // There are no directories to search, so what a test defines is the only content.
        world.provide<Assets>(std::make_shared<Assets>(std::vector<std::filesystem::path>()));
        world.componentTypes().add<Probe>();
    }

    void run(double seconds) {
        // Sixty frames make a second, rounded to whole frames: run(0.1) steps six times.
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) world.step();
    }
    // Reading empties the diary, so an expectation sees the calls made since the last reading.
    std::vector<std::string> diary() { return std::exchange(world.service<Diary>().entries, {}); }
    NodeRef make(std::string_view text) { return world.instantiate(Template::parse(world.assets(), "made", text)); }

    // Declared before the world, so it is constructed first and destroyed last, and covers
    // messages logged while the world is set up or torn down.
    log::Capture log;
    World world;
};

TEST_F(WorldTest, ComponentsWakeWhenFirstActiveAndGoAtTheEndOfTheFrame) {
    const NodeRef parent = make(R"({"active": false, "children": {"child": {"Probe": {}}}})");
    const Handle<Probe> probe = parent->find("child")->get<Probe>();
    world.step();
    EXPECT_THAT(diary(), ElementsAre());

    parent->setActive(true);
    // Waking and enabling happen inside setActive, while start waits for the next step. Switching
    // off and on again later repeats neither awake nor start.
    EXPECT_THAT(diary(), ElementsAre("awake", "enable"));
    world.step();
    parent->setActive(false);
    parent->setActive(true);
    world.step();
    EXPECT_THAT(diary(), ElementsAre("start", "disable", "enable"));

    parent->destroy();
    // A destroyed component can still be reached until the frame ends.
    EXPECT_TRUE(probe);
    world.step();
    EXPECT_THAT(diary(), ElementsAre("disable", "destroy"));
    // A new component may take over the storage of the old one. The old handles must stay empty
    // and not point to the newcomer.
    world.createNode("takes the freed slots")->add<Probe>();
    EXPECT_FALSE(probe);
    EXPECT_FALSE(parent);
}

TEST_F(WorldTest, FollowingAnAbsentHandleNamesItAndSparesTheOtherComponents) {
    world.createNode("hen")->add<Probe>()->follows = true;
    const Handle<Probe> other = world.createNode("other")->add<Probe>();
    world.step();
    // The error names the component, its node and the path that was not found. It must not keep
    // the other probe from its update in the same frame.
    EXPECT_THAT(log.take(log::Level::Error), ElementsAre(R"(Probe on "hen": "hen" has no "nest/egg")"));
    EXPECT_EQ(other->updates, 1);
}

TEST_F(WorldTest, FixedStepsFollowScaledTime) {
    // No probe has been made yet, so Instance() has to create one.
    const Handle<Probe> probe = Probe::Instance();
    run(10);
    EXPECT_EQ(probe->fixedSteps, 600);
    world.clock().setScale(0.5f);
    // One second at half speed adds 30 steps to the 600.
    run(1);
    EXPECT_EQ(probe->fixedSteps, 630);
    world.clock().setScale(1);
    // A very long frame is capped at 20 fixed steps, so the world does not try to catch up on an
    // hour. The unscaled clock still takes the whole time: 10 + 1 + 3600 = 3611.
    world.step(3600);
    EXPECT_EQ(probe->fixedSteps, 650);
    EXPECT_FLOAT_EQ(world.clock().unscaledNow(), 3611);
}

TEST_F(WorldTest, DelayedCallsRepeatCatchUpAndCancelByName) {
    const Handle<Probe> probe = Probe::Instance();
    int ticks = 0;
    probe->after("never", 0.5f, [] { ADD_FAILURE(); });
    probe->every("tick", 0.1f, 0.1f, [&] {
        // The fifth call cancels the repetition from inside itself, which must be allowed while
        // the call is running.
        if (++ticks == 5) probe->cancel("tick");
    });
    // One long frame makes up for the calls due at 0.1, 0.2 and 0.3. "never" is due at 0.5 and is
    // cancelled in time.
    world.step(0.31);
    EXPECT_EQ(ticks, 3);
    probe->cancel("never");
    run(2);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(probe->isPending("tick"));
}

TEST_F(WorldTest, RoutinesWaitOnEitherClockAndDieWithTheirComponent) {
    const auto counter = std::make_shared<int>(0);
    const Handle<Probe> probe = Probe::Instance();
    // With scaled time standing still, the routine gets past its unscaled wait and then stays in
    // the scaled one.
    world.clock().setScale(0);
    probe->startRoutine(probe->count(counter));
    EXPECT_EQ(*counter, 1);
    run(5);
    EXPECT_EQ(*counter, 2);

    probe->node().destroy();
    world.clock().setScale(1);
    run(5);
    EXPECT_EQ(*counter, 2);
    // A count of 1 shows that the routine itself is gone and has released its share, rather than
    // merely being left asleep.
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(WorldTest, ASceneLoadSparesKeptNodesAndAMissingSceneSparesAll) {
    // "a" refers to "/b", which comes after it, so references have to be resolved once the whole
    // scene is built.
    world.assets().define("scenes/next.json", R"({"children": {"a": {"Probe": {"friend": "/b"}}, "b": {}}})");
    const NodeRef kept = world.createNode("kept");
    kept->keepAcrossScenes();
    const Handle<Probe> old = Probe::Instance();

    // A scene that cannot be found must fail before the present one is cleared, so the probe
    // outlives the attempt.
    world.loadScene("absent");
    world.step();
    EXPECT_TRUE(old);
    EXPECT_THAT(log.take(log::Level::Error), ElementsAre(HasSubstr("absent")));

    const SceneLoad load = world.loadScene("next");
    // The load is carried out by the step, not by the call.
    EXPECT_FALSE(load.isDone());
    world.step();
    EXPECT_TRUE(load.isDone() && kept && !old);
    EXPECT_EQ(Probe::Instance()->companion, world.find("b"));
}

TEST_F(WorldTest, QuittingTellsComponentsOnce) {
    Probe::Instance();
    world.quit(3);
    // Six more frames pass after the request, and "quit" must still appear once.
    run(0.1);
    EXPECT_THAT(diary(), ElementsAre("awake", "enable", "start", "quit"));
    EXPECT_EQ(world.exitCode(), 3);
}

TEST_F(WorldTest, TransformsComposeAndSurviveAChangeOfParent) {
    const NodeRef cart = make(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                                  "children": {"load": {"position": [0, 0, 1]}}})");
    const NodeRef load = cart->find("load");
    // The load's offset (0, 0, 1) is doubled by the scale and turned to (2, 0, 0) by the 90
    // degrees. Added to the cart's position this gives (3, 0, 0).
    EXPECT_LT(glm::distance(load->position(), Vec3(3, 0, 0)), 1e-5f);
    cart->setPosition({1, 5, 0});
    // Leaving the parent in place has to fold the parent's position, turn and scale into the
    // node's own values, so it neither jumps nor turns.
    load->setParentInPlace({});
    EXPECT_LT(glm::distance(load->position(), Vec3(3, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(load->forward(), kRight), 1e-5f);

    load->setEulerAngles({40, 200, 310});
    EXPECT_LT(glm::distance(load->eulerAngles(), Vec3(40, 200, 310)), 1e-2f);
    // A positive turn about x tips the forward direction downwards.
    EXPECT_LT(load->forward().y, 0);
}

TEST_F(WorldTest, TemplatesExtendRepeatAndFillValues) {
    world.assets().define("styles/all.json", R"({"$big": [9, 9], "label": {"$text": "", "Probe": {"text": "$text"}}})");
    world.assets().define("templates/deep/frame.json", R"({"$title": "none", "children": {
        "panel": {"children": {"title": {"extends": "label", "$text": "$title"}}}, "close": {}}})");
    // null removes an inherited child, "before" places a new one, and a path such as "panel/title"
    // changes a node deeper in the template. The title travels through two templates: $title is
    // set here, and the frame passes it on as the label's $text.
    const NodeRef made = make(R"({"extends": "frame", "$title": "Eggs", "children": {
        "close": null, "glow": {"before": "panel"}, "panel/title": {"Probe": {"size": "$big"}},
        "slot{i}": {"repeat": [1, 3], "extends": "label", "$text": "egg {i}", "step": {"Probe": {"size": [10, 0]}}},
        "slot2": {"active": false}}})");

    std::vector<std::string> names;
    for (const NodeRef& child : made->children()) names.push_back(child->name());
    EXPECT_THAT(names, ElementsAre("glow", "panel", "slot1", "slot2", "slot3"));
    EXPECT_EQ(made->find("panel/title")->get<Probe>()->text, "Eggs");
    EXPECT_EQ(made->find("panel/title")->get<Probe>()->size, Vec2(9, 9));
    EXPECT_EQ(made->find("slot3")->get<Probe>()->text, "egg 3");
    // The range of "repeat" includes both ends, and "step" is added once per repetition after the
    // first. slot3 is the third, so it gets 2 * (10, 0) on top of a size of zero.
    EXPECT_EQ(made->find("slot3")->get<Probe>()->size, Vec2(20, 0));
    EXPECT_FALSE(made->find("slot2")->isActive());
}

TEST_F(WorldTest, BrokenContentNamesItsFileAndPlaceAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"tag\": }", "line 2"},
        {R"({"children": {"a": {"Prob": {}}}})", R"(/a: unknown component "Prob")"},
        {R"({"children": {"a": {"Probe": {"txet": ""}}}})", R"(/a: Probe: unknown field "txet")"},
        {R"({"Probe": {"size": "big"}})", R"("size" has the wrong kind of value)"},
        {R"({"Probe": {"friend": "nobody"}})", R"("friend" names a node that is not there)"},
        {R"({"tag": "$unset"})", "$unset has no value"},
        {R"({"extends": "broken"})", "extends itself"},
    };
    for (const auto& [text, problem] : cases) {
        // The same file gets a new text in each round. Unused assets are released so that the
        // template of an earlier round cannot be served again.
        world.assets().define("templates/broken.json", text);
        world.assets().releaseUnused();
        EXPECT_THAT([&] { world.instantiate("broken"); },
                    ThrowsMessage<Error>(testing::AllOf(HasSubstr("templates/broken.json"), HasSubstr(problem))));
        // Some of these errors, such as the missing friend, concern the finished tree and not the
        // text alone. Even then no half-built node may remain.
        EXPECT_FALSE(world.find("broken"));
    }
}

}  // namespace
}  // namespace platform
