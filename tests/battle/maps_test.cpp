// What a map must offer for a battle on it to work, checked on every map.

#include "battle/units/zones/invisible_zone_trigger.h"
#include "platform/assets/assets.h"
#include "platform/navigation/nav_surface.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "shell/battle_types.h"
#include "support/game_test.h"

namespace duskwend {
namespace {

using enum LAYER_INDEX;

// Asks about one layer alone, so a bush or a zone above the ground does not hide the ground from
// the ray.
std::optional<platform::RayHit> f_Below(Vec3 point, LAYER_INDEX layer) {
    return platform::physics().raycastDown(point, 10, 40, f_LayerMask(layer));
}

// Each test runs once for each map. The constructor puts the map into the game's world and
// collects its way-points, which the tests then probe with rays, routes and cameras.
class MapTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    MapTest() : map(game.instantiate(GetParam())) {
        game.run(0.1);
        // Way-points are numbered from p0 without gaps: the loop ends at the first missing number,
        // so without p5 the road would stop at p4.
        for (int i = 0; const NodeRef point = map->find(fmt::format("trade_path/p{}", i)); ++i) {
            road.push_back(point->position());
        }
    }

    const platform::NavMesh& ground() const {
        return *map->find("navigation_ground")->get<platform::NavSurface>()->mesh();
    }

    /// Whether a troop dropped on this very spot can walk to the road's start.
    bool leadsToRoad(Vec3 spot) const {
        const auto from = ground().nearest(spot), to = ground().nearest(road.front());
        // The route's last point is compared with the road's start, so a route that stops short
        // does not count.
        return from && to && glm::distance(ground().route(*from, *to).back(), road.front()) < 0.1f;
    }

    platform::Mesh scenery() {
        return platform::Mesh::load(game.assets(), map->find("scenery")->get<platform::Model>()->name());
    }

    NodeRef map;
    std::vector<Vec3> road;
};

TEST_P(MapTest, TheRoadIsLevelClearAndAsLongAsABattle) {
    float length = 0;
    for (std::size_t i = 1; i < road.size(); ++i) {
        SCOPED_TRACE(fmt::format("p{}", i));
        length += glm::distance(road[i - 1], road[i]);
        EXPECT_GT(road[i].z, road[i - 1].z) << "records time their drops by the trader's progress";
        // The escort walks beside the trader.
        for (const Vec3& aside : {Vec3(-1.5f, 0, 0), Vec3(0), Vec3(1.5f, 0, 0)}) {
            const auto floor = f_Below(road[i] + aside, GROUND);
            ASSERT_TRUE(floor);
            EXPECT_NEAR(floor->point.y, road[i].y, 0.01f);
            // Checks the whole stretch from the previous way-point, in three lanes, and not only
            // the points themselves.
            EXPECT_TRUE(ground().isClear(ground().nearest(road[i - 1] + aside).value(), road[i] + aside));
            for (const LAYER_INDEX layer : {GRASS, WATER, NO_DROP_ZONE}) EXPECT_FALSE(f_Below(road[i] + aside, layer));
        }
    }
    EXPECT_NEAR(length, 85, 1);
}

TEST_P(MapTest, EveryBushHidesTroopsAndIsSprungByTheTrader) {
    int bushes = 0;
    for (const NodeRef& bush : map->find("collide")->children()) {
        if (bush->name() != "collider_invisible_zone") continue;
        ++bushes;
        SCOPED_TRACE(fmt::format("the bush at z = {}", bush->position().z));
        EXPECT_TRUE(bush->get<cInvisibleZoneTrigger>());
        EXPECT_TRUE(f_Below(bush->position(), GRASS));
        EXPECT_TRUE(f_Below(bush->position(), GROUND));
        const platform::Solid& zone = bush->get<platform::Collider>()->solid();
        // The ray falls from 5 above a way-point down to it, so the bush's collider has to cover
        // at least one way-point for the trader to set it off.
        EXPECT_TRUE(std::ranges::any_of(road, [&](Vec3 point) {
            return zone.raycast({point + Vec3(0, 5, 0), Vec3(0, -1, 0)}, 5).has_value();
        }));
    }
    // The loop would pass on a map with no bushes at all.
    EXPECT_GE(bushes, 8);
}

TEST_P(MapTest, WhereverATroopCanBeDroppedItReachesTheRoad) {
    int highSpots = 0;
    // A grid of spots 0.7 apart, about 143 by 40.
    for (float z = -10; z < 90; z += 0.7f) {
        for (float x = -14; x < 14; x += 0.7f) {
            const auto floor = f_Below({x, 0, z}, GROUND);
            if (!floor || f_Below(floor->point, NO_DROP_ZONE)) continue;
            ASSERT_TRUE(leadsToRoad(floor->point)) << x << ", " << z;
            ASSERT_TRUE(f_Below(floor->point, AIR)) << x << ", " << z;
            if (floor->point.y >= 1) ++highSpots;
        }
    }
    EXPECT_GT(highSpots, 100) << "high ground is what makes attacks miss";
}

TEST_P(MapTest, HighGroundIsDrawnWhereItCollides) {
    const platform::Mesh mesh = scenery();
    std::vector<platform::Triangle> drawn;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].place; };
        // Kept if any corner rises above 0.2, so slopes that begin at ground level stay in.
        if (std::max({corner(0).y, corner(1).y, corner(2).y}) > 0.2f)
            drawn.push_back({corner(0), corner(1), corner(2)});
    }
    for (const platform::Triangle& top :
         map->find("collide/collider_ground")->get<platform::Collider>()->solid().triangles()) {
        const Vec3 spot = (top.a + top.b + top.c) / 3.0f;
        // Leaves out low ground and steep faces: for a normal of length one, 0.5 means a slope of
        // 60 degrees.
        if (top.normal().y <= 0.5f || spot.y < 0.2f) continue;
        EXPECT_TRUE(std::ranges::any_of(drawn,
                                        [&](const platform::Triangle& face) {
                                            // A face that is not above or below the spot gives no
                                            // height. The 0 put in its place never matches, as the
                                            // spot is at least 0.2 high and less than 0.15 is
                                            // allowed.
                                            return std::abs(face.heightAt(spot.x, spot.z).value_or(0) - spot.y) < 0.15f;
                                        }))
            << spot.x << ", " << spot.z;
    }
}

TEST_P(MapTest, NeitherCameraSeesTheEdgeOfTheWorldAndBothSeeTheEndOfTheRoad) {
    constexpr float k_DistanceFollowed = 63.5f;
    constexpr float k_CardBarShare = 0.22f;
    const platform::Bounds land = scenery().bounds;
    std::size_t stop = 0;
    // Finds the way-point where the walked distance first reaches 63.5. With points 5 apart that
    // takes 13 steps, 65 in all, and stop is 13. The road must be longer than that, or road[stop +
    // 1] would run off its end.
    for (float walked = 0; walked < k_DistanceFollowed; ++stop) walked += glm::distance(road[stop], road[stop + 1]);

    const Handle<platform::Camera> camera = game.createNode("camera")->add<platform::Camera>();
    camera->size = 21;
    camera->minWidth = 23.625f;
    for (const char* dummy : {"dummy_trader_camera", "dummy_thief_camera"}) {
        for (const Vec2& screen : {Vec2(900, 1950), Vec2(900, 1600), Vec2(900, 1200)}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", dummy, screen.x, screen.y));
            game.setScreenSize(screen);
            camera->node().setRotation(map->find(dummy)->rotation());
            for (const float z : {0.0f, road[stop].z}) {
                camera->node().setPosition(map->find(dummy)->position() + Vec3(0, 0, z));
                for (const Vec2& corner : {Vec2(0), screen}) {
                    const auto [eye, direction] = camera->screenToRay(corner);
                    // Where the ray meets the plane y = 0. From a height of 20 with a direction of
                    // -0.8 in y, that is 25 lengths along it.
                    const Vec3 seen = eye - direction * (eye.y / direction.y);
                    // Clamping leaves a point inside the land unchanged, so equality means that
                    // this corner shows land.
                    EXPECT_EQ(Vec3(seen.x, 0, seen.z), glm::clamp(Vec3(seen.x, 0, seen.z), land.min, land.max));
                }
            }
            // Measured with the camera still at its last stop, where the loop above leaves it.
            const float end = camera->worldToScreen(road.back()).y / screen.y;
            EXPECT_THAT(end, testing::AllOf(testing::Gt(k_CardBarShare), testing::Lt(0.85f)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Values("map1", "map2", "map3"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace duskwend
