// What a map must offer for a battle on it to work, checked on every map.

#include "platform/navigation/nav_surface.h"
#include "platform/physics/physics.h"
#include "shell/battle_types.h"
#include "support/game_test.h"

namespace duskwend {
namespace {

using enum LAYER_INDEX;

std::optional<platform::RayHit> f_Below(Vec3 point, LAYER_INDEX layer) {
    return platform::physics().raycastDown(point, 10, 40, f_LayerMask(layer));
}

class MapTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    MapTest() : map(game.instantiate(GetParam())) {
        game.run(0.1);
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
        return from && to && glm::distance(ground().route(*from, *to).back(), road.front()) < 0.1f;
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
        EXPECT_TRUE(f_Below(bush->position(), GRASS));
        EXPECT_TRUE(f_Below(bush->position(), GROUND));
        const platform::Solid& zone = bush->get<platform::Collider>()->solid();
        EXPECT_TRUE(std::ranges::any_of(road, [&](Vec3 point) {
            return zone.raycast({point + Vec3(0, 5, 0), Vec3(0, -1, 0)}, 5).has_value();
        }));
    }
    EXPECT_GE(bushes, 8);
}

TEST_P(MapTest, WhereverATroopCanBeDroppedItReachesTheRoad) {
    int highSpots = 0;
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

INSTANTIATE_TEST_SUITE_P(Maps, MapTest, testing::Values("map1", "map2", "map3"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
}  // namespace duskwend
