/*
 * Checks the overlap and raycast geometry of Solid on its own, without a world or nodes. Small
 * helpers build capsules, spheres, cubes and an L-shaped piece of terrain, and tables of named
 * cases state the expected answer for each. A randomised test compares sphere against box with a
 * distance worked out independently. The last test makes sure that an unusable outline is refused
 * and adds nothing.
 */
#include "platform/physics/solid.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

const Vec3 kDown(0, -1, 0);

Solid capsule(const Vec3& from, const Vec3& to, float radius) {
    Solid solid;
    solid.addCapsule(from, to, radius);
    return solid;
}

// A capsule whose two ends coincide is a sphere, so the sphere cases run through the capsule code
// too.
Solid sphere(const Vec3& center, float radius) {
    return capsule(center, center, radius);
}

// addBox takes half edges as vectors, so the cube is twice "half" wide.
Solid cube(const Vec3& center, float half) {
    Solid solid;
    solid.addBox(center, {half, 0, 0}, {0, half, 0}, {0, 0, half});
    return solid;
}

/// Ten by ten and one high, with the corner beyond (4, 4) missing.
Solid ell() {
    Solid solid;
    solid.addPrism(std::vector<Vec3>{{0, 1, 0}, {10, 1, 0}, {10, 1, 4}, {4, 1, 4}, {4, 1, 10}, {0, 1, 10}}, -1);
    return solid;
}

TEST(Solid, OverlapFollowsTheShapesAndNotTheirBounds) {
    Solid diamond;
    // The half edges lie along the diagonals, which puts the corners at 2 on the x and z axes and
    // one side on x + z = 2. The nearest corner of the cube at 1.6 is (1.1, 1.1), with a sum of
    // 2.2, so it is clear; at 1.4 it is (0.9, 0.9), with 1.8, so it overlaps. The bounds overlap
    // in both cases.
    diamond.addBox({0, 0, 0}, {1, 0, 1}, {0, 1, 0}, {-1, 0, 1});
    // Touching counts as overlap: two unit spheres 2 apart do. At (1.5, 1.5) the centres are about
    // 2.12 apart, so the spheres are clear although their bounds meet. The sphere in the notch has
    // radius 1.9 and is 2 from the walls, and the grazing one reaches down to 0.99, just under the
    // top at 1.
    const struct {
        const char* what;
        Solid a, b;
        bool overlaps;
    } cases[] = {
        {"spheres that touch", sphere({0, 0, 0}, 1), sphere({2, 0, 0}, 1), true},
        {"spheres corner to corner", sphere({0, 0, 0}, 1), sphere({1.5, 0, 1.5}, 1), false},
        {"a sphere beside a capsule's middle", capsule({0, 0, 0}, {0, 6, 0}, 1), sphere({1.9, 3, 0}, 1), true},
        {"a sphere off a capsule's cap", capsule({0, 0, 0}, {0, 6, 0}, 1), sphere({1.5, 7.5, 0}, 1), false},
        {"crossed capsules", capsule({-3, 0, 0}, {3, 0, 0}, .5), capsule({0, .9, -3}, {0, .9, 3}, .5), true},
        {"parallel capsules", capsule({0, 0, 0}, {0, 2, 0}, .5), capsule({.9, 1.5, 0}, {.9, 4, 0}, .5), true},
        {"a cube off a turned box's side", diamond, cube({1.6, 0, 1.6}, .5), false},
        {"a cube on a turned box's side", diamond, cube({1.4, 0, 1.4}, .5), true},
        {"a sphere deep in terrain", ell(), sphere({2, 0, 2}, .1), true},
        {"a sphere in the terrain's notch", ell(), sphere({6, 0, 6}, 1.9), false},
        {"a sphere grazing the terrain's top", ell(), sphere({7, 1.19, 2}, .2), true},
    };
    for (const auto& [what, a, b, overlaps] : cases) {
        // Asked both ways round, because the answer must not depend on which solid is the
        // argument.
        EXPECT_EQ(a.overlaps(b), overlaps) << what;
        EXPECT_EQ(b.overlaps(a), overlaps) << what;
    }
}

TEST(Solid, SphereAgainstBoxAgreesWithTheClosedForm) {
    // The fixed seed gives the same points on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3, 3);
    const Solid box = cube({0, 0, 0}, 1.5f);
    for (int i = 0; i < 5000; ++i) {
        const Vec3 center{coordinate(random), coordinate(random), coordinate(random)};
        // Clamping gives the point of the box nearest to the centre, so this is the true distance:
        // 1.5 for (3, 0, 0), and 0 for a centre inside.
        const float gap = glm::distance(center, glm::clamp(center, -1.5f, 1.5f));
        EXPECT_TRUE(box.overlaps(sphere(center, gap + 0.001f)));
        // With a smaller gap the reduced radius would be zero or negative, which is no sphere to
        // test.
        if (gap > 0.001f) {
            EXPECT_FALSE(box.overlaps(sphere(center, gap - 0.001f)));
        }
    }
}

TEST(Solid, RaysEnterFromOutsideOnly) {
    Solid ramp;
    // The top rises from 0 to 2 between z 0 and 4, so at z 2 it is 1 high and a ray starting at 5
    // travels 4.
    ramp.addPrism(std::vector<Vec3>{{0, 0, 0}, {0, 2, 4}, {3, 2, 4}, {3, 0, 0}}, -1);
    const struct {
        const char* what;
        Solid solid;
        Vec3 origin, direction;
        // Empty means that no hit is expected. Every hit in the table is set up at distance 4; the
        // capsule's cap, for example, tops out at 4 + 1 and is met from 9.
        std::optional<float> distance;
    } cases[] = {
        {"the top of terrain", ell(), {2, 5, 8}, kDown, 4},
        {"a seam between its triangles", ell(), {2, 5, 2}, kDown, 4},
        {"its notch", ell(), {6, 5, 6}, kDown, {}},
        {"a cliff", ell(), {8, 0, 8}, {-1, 0, 0}, 4},
        {"from inside terrain", ell(), {2, 0, 2}, kDown, {}},
        {"too far", ell(), {2, 11.5, 2}, kDown, {}},
        {"halfway up a ramp", ramp, {1, 5, 2}, kDown, 4},
        {"a box's top", cube({0, 0, 0}, 1), {0, 5, 0}, kDown, 4},
        {"a box's side", cube({0, 0, 0}, 1), {0, 0, -5}, {0, 0, 1}, 4},
        {"a capsule's side", capsule({0, 0, 0}, {0, 4, 0}, 1), {5, 2, 0}, {-1, 0, 0}, 4},
        {"a capsule's cap", capsule({0, 0, 0}, {0, 4, 0}, 1), {0, 9, 0}, kDown, 4},
        {"from inside a capsule", capsule({0, 0, 0}, {0, 4, 0}, 1), {0, 2, 0}, kDown, {}},
    };
    for (const auto& [what, solid, origin, direction, distance] : cases) {
        // A miss turns into -1 on both sides. No real distance is negative, so a miss only matches
        // an expected miss. The ray reaches 10, which leaves the "too far" start at 11.5 half a
        // unit short of the top at 1.
        EXPECT_NEAR(solid.raycast({origin, direction}, 10).value_or(-1), distance.value_or(-1), 1e-4) << what;
    }
}

TEST(Solid, RefusesAnOutlineThatIsNoArea) {
    Solid solid;
    // The first outline crosses itself, and the second has its three points in one line and
    // encloses nothing.
    EXPECT_FALSE(solid.addPrism(std::vector<Vec3>{{0, 0, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 5}}, -1));
    EXPECT_FALSE(solid.addPrism(std::vector<Vec3>{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}}, -1));
    // A refused prism must leave no partial hulls behind.
    EXPECT_TRUE(solid.hulls().empty());
}

}  // namespace
}  // namespace platform
