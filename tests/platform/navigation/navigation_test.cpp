/*
 * Runs agents over a small piece of land and judges them by where their nodes stand. Each test
 * builds its own world, places agents with or without a destination, and steps frames while a
 * callback records extremes such as the nearest pass. Walkers and flyers use separate surfaces
 * over the same ground, so one layout serves for ramps, walls and open air.
 */
#include <gmock/gmock.h>

#include "platform/navigation/components.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/components.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// Level land with a hill in the west (its ramp on the south side), a wall in the east and the air above.
constexpr std::string_view kLand = R"({"children": {
    "ground": {"layer": 8, "TerrainCollider": {"pieces": {
        "field": {"outline": [[-20, -20], [20, -20], [20, 20], [-20, 20]]},
        "hill": {"height": 2, "outline": [[-18, 8], [-10, 8], [-10, 16], [-18, 16]]},
        "ramp": {"outline": [[-17, 0, 4], [-14, 0, 4], [-14, 2, 8], [-17, 2, 8]]}}}},
    "wall": {"layer": 2, "position": [14, 0, 12], "BoxCollider": {"size": [1, 2, 8]}},
    "air": {"layer": 10, "position": [0, 3.5, 0], "BoxCollider": {"size": [40, 1, 40]}},
    "walking": {"NavSurface": {"layers": [8], "obstacleLayers": [2]}},
    "flying": {"NavSurface": {"name": "air", "layers": [10]}}}})";

// A world with the land already in it. The component types are registered before the template that
// names them is built.
struct Field : World {
    Field() {
        registerPhysicsComponents(componentTypes());
        registerNavigationComponents(componentTypes());
        instantiate(Template::parse(assets(), "land", kLand));
    }

    // The fields are pasted into the template as JSON, so they must form a whole object. Without a
    // destination the agent is a bystander.
    Handle<NavAgent> agent(Vec3 from, std::optional<Vec3> to = {}, const std::string& fields = "{}") {
        const auto made = instantiateAt(Template::parse(assets(), "agent", R"({"NavAgent": )" + fields + "}"), from);
        if (to) made->get<NavAgent>()->setDestination(*to);
        return made->get<NavAgent>();
    }

    // Counts 60 frames to the second, so run(9) makes 540 steps; the callback sees the positions
    // after each step.
    void run(
        float seconds, const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            step();
            eachFrame();
        }
    }
};

Vec3 at(const Handle<NavAgent>& agent) {
    return agent->node().position();
}

// Measures in all three axes, so an agent at the right spot but the wrong height does not match.
MATCHER_P2(IsNear, point, within, "") {
    *result_listener << "at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, point) <= within;
}

TEST(Navigation, TakesTheRampAndGoesRoundWallsWhileFlyersGoStraight) {
    Field field;
    const auto climber = field.agent({-8, 0, 12}, Vec3(-12, 2, 12));
    const auto walker = field.agent({11, 0, 12}, Vec3(17, 0, 12));
    const auto flyer = field.agent({11, 0, 12}, Vec3(17, 0, 12), R"({"surface": "air"})");
    float southmost = 12, widest = 0;
    field.run(9, [&] {
        southmost = std::min(southmost, at(climber).z);
        widest = std::max(widest, std::abs(at(walker).z - 12));
        EXPECT_NEAR(at(flyer).z, 12, 1e-3);
    });

    EXPECT_THAT(at(climber), IsNear(Vec3(-12, 2, 12), 0.01));
    // The ramp's foot lies at z 4 and the hill starts at z 8, so a climber that went straight up
    // the hill's side would stay near z 12.
    EXPECT_LT(southmost, 5);
    EXPECT_THAT(at(walker), IsNear(Vec3(17, 0, 12), 0.01));
    // The wall reaches from z 8 to z 16, so going round it takes more than 4 to either side of z
    // 12.
    EXPECT_GT(widest, 4);
    // The air box is centred at 3.5 and 1 high, so its top puts the flyer at height 4 although its
    // destination says 0.
    EXPECT_THAT(at(flyer), IsNear(Vec3(17, 4, 12), 0.01));
    EXPECT_THAT(flyer->node().forward(), IsNear(kRight, 0.01));
}

TEST(Navigation, StopsResumesAndFollowsItsNode) {
    Field field;
    const auto agent = field.agent({0, 0, -15}, Vec3(0, 0, 24), R"({"speed": 2})");
    field.run(2);
    // Two seconds at speed 2 would cover 4; the 3.8 expected leaves room for gathering speed.
    EXPECT_THAT(at(agent), IsNear(Vec3(0, 0, -11.2), 0.05));

    agent->setStopped(true);
    // Even the largest finite acceleration must not stir a stopped agent, hence the exact
    // comparison below.
    agent->setAcceleration(std::numeric_limits<float>::max());
    const Vec3 stoppedAt = at(agent);
    field.run(1);
    EXPECT_EQ(at(agent), stoppedAt);

    // Moving the node by hand moves the agent: it sets out again from z 15, not from where it
    // stopped. The land ends at z 20, short of the destination, which is still reported as it was
    // given.
    agent->node().setPosition({0, 0, 15});
    agent->setStopped(false);
    field.run(3);
    EXPECT_THAT(at(agent), IsNear(Vec3(0, 0, 19.6), 0.4)) << "as near as the land allows";
    EXPECT_EQ(agent->destination(), Vec3(0, 0, 24));

    agent->node().setPosition({0, -100, 0});
    field.run(1);
    EXPECT_EQ(at(agent), Vec3(0, -100, 0)) << "far from the mesh it is left alone";
}

TEST(Navigation, AgentsPassEachOtherAndARowOfBystanders) {
    Field field;
    const auto north = field.agent({0, 0, -6}, Vec3(0, 0, 6)), south = field.agent({0, 0, 6}, Vec3(0, 0, -6));
    const auto late = field.agent({8, 0, -16}, Vec3(8, 0, -6));
    std::vector<Handle<NavAgent>> row;
    // The late agent's straight path runs through the middle bystander, who may be nudged but must
    // end within 0.2 of its place.
    for (const float x : {7.f, 8.f, 9.f}) row.push_back(field.agent({x, 0, -11}));
    float closest = 99;
    field.run(5, [&] { closest = std::min(closest, glm::distance(at(north), at(south))); });

    EXPECT_GT(closest, 0.8);
    EXPECT_THAT(at(north), IsNear(Vec3(0, 0, 6), 0.01));
    EXPECT_THAT(at(south), IsNear(Vec3(0, 0, -6), 0.01));
    EXPECT_THAT(at(late), IsNear(Vec3(8, 0, -6), 0.01));
    EXPECT_THAT(at(row[1]), IsNear(Vec3(8, 0, -11), 0.2));
}

TEST(Navigation, AMobSurroundsWhatItCannotPushTheSameWayEveryTime) {
    const auto play = [] {
        Field field;
        const auto target = field.agent({0, 0, 0}, {}, R"({"priority": 0, "radius": 1})");
        std::vector<Handle<NavAgent>> mob;
        // All eight start on the very same point, so they have to be parted with no direction to
        // tell them apart.
        for (int i = 0; i < 8; ++i) mob.push_back(field.agent({0, 0, -8}, Vec3(0)));
        field.run(8, [&] {
            // Set anew each frame, so an agent that is pushed out past 2 starts walking again.
            for (const auto& agent : mob) agent->setStopped(glm::length(at(agent)) < 2);
        });

        EXPECT_EQ(at(target), Vec3(0));
        std::vector<Vec3> places;
        for (const auto& agent : mob) {
            EXPECT_LT(glm::length(at(agent)), 2.2);
            for (const Vec3& other : places) EXPECT_GT(glm::distance(at(agent), other), 0.85);
            places.push_back(at(agent));
        }
        return places;
    };
    // Compares floats exactly: two fresh worlds must agree to the last bit, so anything that
    // depends on addresses or timing would show here.
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace platform
