/*
 * Drives trigger volumes and raycasts through a live World whose nodes are built from small JSON
 * templates. Listeners write what they hear into a list held as a service of the world, and the
 * fixture's step advances the world once and takes that list away, so an expectation covers a
 * single step. The trigger tests move, switch, resize or reparent nodes between steps and compare
 * the exact list, order included. The ray and outline tests leave the list alone and check
 * returned hits or a thrown error.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/physics/components.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Reports = std::vector<std::string>;

class Listener : public Component {
public:
    // Runs after the report is written, so a test can change the world from inside a callback
    // while the step is still under way.
    std::function<void()> onEnter = [] {};

    void onTriggerEnter(Node& other) override {
        world().service<Reports>().push_back(node().name() + "+" + other.name());
        onEnter();
    }
    void onTriggerExit(Node& other) override {
        world().service<Reports>().push_back(node().name() + "-" + other.name());
    }
};

class PhysicsTest : public testing::Test {
protected:
    // Templates name components by type, so the types are registered here, before a test can
    // instantiate one.
    PhysicsTest() {
        registerPhysicsComponents(world.componentTypes());
        world.componentTypes().add<Listener>();
    }

    // The name also becomes the node's name, which find and the reports go by.
    NodeRef make(const std::string& name, std::string_view text) {
        return world.instantiate(Template::parse(world.assets(), name, text));
    }
    NodeRef zone(const std::string& name) {
        return make(name, R"({"Listener": {}, "SphereCollider": {"radius": 3, "senses": ["ground", "body"]}})");
    }
    // Bodies carry a Listener as well, so the exact lists also prove that the sensed side hears
    // nothing: "zone+a" comes without an "a+zone".
    NodeRef body(const std::string& name) {
        return make(name, R"({"Listener": {}, "CapsuleCollider": {"group": "body"}})");
    }
    // The exchange leaves an empty list behind, so reports of one step can't leak into the next
    // expectation.
    Reports step() {
        world.step();
        return std::exchange(world.service<Reports>(), {});
    }

    World world;
};

TEST_F(PhysicsTest, VolumesHearOfTheGroupsTheySenseInTheOrderOfSwitchingOn) {
    const NodeRef b = body("b");
    // Made first but switched on last, so "second" has to report after "first"; the order of
    // creation would give the reverse.
    zone("second")->setActive(false);
    zone("first");
    world.find("second")->setActive(true);
    make("floor", R"({"BoxCollider": {"group": "ground"}})");
    make("stranger", R"({"BoxCollider": {"group": "other"}})");
    const NodeRef a = body("a");
    // The zones have radius 3. At 3.6 the capsule is just out of reach, and at 3.4 below it is
    // within reach.
    a->setPosition({3.6, 0, 0});
    EXPECT_THAT(step(), ElementsAre("first+b", "first+floor", "second+b", "second+floor"));
    // Nothing moved, so lasting contacts must not be reported again.
    EXPECT_THAT(step(), IsEmpty());

    a->setPosition({3.4, 0, 0});
    b->setPosition({0, 4.1, 0});
    EXPECT_THAT(step(), ElementsAre("first-b", "first+a", "second-b", "second+a"));
}

TEST_F(PhysicsTest, SwitchingOffLeavesAndDestroyingVanishes) {
    const NodeRef volume = zone("zone"), a = body("a");
    step();

    // Off and on again between two steps is not lost: the listener hears an exit and then a fresh
    // entry.
    a->setActive(false);
    a->setActive(true);
    EXPECT_THAT(step(), ElementsAre("zone-a", "zone+a"));
    // A volume that is itself switched off gets no exit for what was inside it, but meets the body
    // anew once it is back on.
    volume->setActive(false);
    EXPECT_THAT(step(), IsEmpty());
    volume->setActive(true);
    EXPECT_THAT(step(), ElementsAre("zone+a"));
    a->destroy();
    // The reports of this step are dropped; the expectation is about the one after it.
    step();
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(PhysicsTest, WhatAListenerSwitchesOffIsNeitherReportedNorMissedLater) {
    const NodeRef volume = zone("zone");
    body("a");
    const NodeRef b = body("b");
    // Body "a" is met first, and its report switches "b" off before "b" has had its turn. The
    // second step then shows that no exit follows for an entry that was never reported.
    volume->get<Listener>()->onEnter = [&] { b->setActive(false); };
    EXPECT_THAT(step(), ElementsAre("zone+a"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(PhysicsTest, AVolumeThatGrowsMeetsWhatItNowReaches) {
    const NodeRef volume = zone("zone");
    body("a")->setPosition({4, 0, 0});
    EXPECT_THAT(step(), IsEmpty());
    // Neither node moves here, so the change of radius alone has to bring about the new contact.
    volume->get<SphereCollider>()->setRadius(3.6f);
    EXPECT_THAT(step(), ElementsAre("zone+a"));
}

TEST_F(PhysicsTest, AVolumeFollowsEveryNodeAboveItHoweverThatMoves) {
    // The collider sits two levels below "troop", so its place is the sum of the positions above
    // it. With troop at 4 and holder at 0 it is 1 away from the body at 5; with holder at -4 it is
    // back at 0 and out of reach.
    const NodeRef troop = make("troop", R"({"children": {"holder": {"children": {
        "zone": {"Listener": {}, "SphereCollider": {"radius": 1, "senses": ["body"]}}
    }}}})");
    const NodeRef holder = troop->find("holder"), elsewhere = make("elsewhere", "{}");
    body("a")->setPosition({5, 0, 0});
    elsewhere->setPosition({-10, 0, 0});
    EXPECT_THAT(step(), IsEmpty());

    troop->setPosition({4, 0, 0});
    EXPECT_THAT(step(), ElementsAre("zone+a"));
    holder->setLocalPosition({-4, 0, 0});
    EXPECT_THAT(step(), ElementsAre("zone-a"));
    holder->setLocalPosition({0, 0, 0});
    EXPECT_THAT(step(), ElementsAre("zone+a"));
    // The holder keeps its local position of 0 and so jumps to -10 with its new parent. Moving
    // that parent to 4.5 then brings the zone within 0.5 of the body.
    holder->setParent(elsewhere);
    EXPECT_THAT(step(), ElementsAre("zone-a"));
    elsewhere->setPosition({4.5, 0, 0});
    EXPECT_THAT(step(), ElementsAre("zone+a"));
}

TEST_F(PhysicsTest, RaysChooseByLayerAndFollowTheNode) {
    const NodeRef air = make("air", R"({"layer": 10, "position": [0, 3, 0], "scale": [8, 1, 8], "BoxCollider": {}})");
    // The quarter turn carries the hill from z 2 to 4 onto x 2 to 4, around z 1. So (3, 0, 1)
    // stands on the hill at height 2, while (0, 0, 4), where an unturned hill would be, is flat
    // ground at 0.
    make("ground", R"({"layer": 8, "position": [0, 0, 1], "rotation": [0, 90, 0], "TerrainCollider": {"pieces": {
        "field": {"outline": [[-5, -5], [5, -5], [5, 5], [-5, 5]]},
        "hill": {"height": 2, "outline": [[-1, 2], [1, 2], [1, 4], [-1, 4]]}}}})");
    const auto heightAt = [](Vec3 point, LayerMask layers) {
        const auto hit = physics().raycastDown(point, 10, 40, layers);
        // -99 stands for a miss, far below every surface in the test.
        return hit ? hit->point.y : -99;
    };

    EXPECT_NEAR(heightAt({3, 0, 1}, kAllLayers), 3.5, 1e-4);
    EXPECT_NEAR(heightAt({3, 0, 1}, layerMask(8)), 2, 1e-4);
    EXPECT_NEAR(heightAt({0, 0, 4}, layerMask(8)), 0, 1e-4);
    // The box's top at 3.5 lies 5.5 below the start and the hill's top lies 7 below it, so a reach
    // of 7.1 takes in both.
    EXPECT_EQ(physics().raycastAll({{3, 9, 1}, {0, -2, 0}}, 7.1f).size(), 2u);
    air->setActive(false);
    EXPECT_EQ(heightAt({3, 0, 1}, layerMask(10)), -99);
}

TEST_F(PhysicsTest, ABrokenOutlineNamesItsPiece) {
    const auto load = [&] {
        // The edge from (0, 0) to (4, 4) cuts the edge from (4, 0) to (0, 5).
        make("land", R"({"TerrainCollider": {"pieces": {"bow": {"outline": [[0, 0], [4, 4], [4, 0], [0, 5]]}}}})");
    };
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr(R"(piece "bow": "outline" crosses itself)")));
}

}  // namespace
}  // namespace platform
