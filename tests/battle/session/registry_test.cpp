/*
 * Checks how the battle keeps track of its characters and how it finds room for new ones. Spawned
 * troops enter a list by index, behind the trader at 0, and the radius searches pick from those
 * still alive. A death takes a troop out of the searches but not out of the list, so indexes held
 * elsewhere keep their meaning. The summoning test looks for ground around a centre.
 */
#include "battle/units/character_controller.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using enum CHAR_CARD_ID;
using testing::ElementsAre;
using Registry = BattleTest;

TEST_F(Registry, AFallenTroopKeepsItsIndexButIsNoLongerFound) {
    battle.start();
    const Vec3 spot{0, 0, 70};
    const NodeRef first = battle.spawn(ATTACKER, C001_BIG_CROOD, spot);
    const NodeRef second = battle.spawn(ATTACKER, C001_BIG_CROOD, spot + Vec3(3, 0, 0));
    GS_ActionPhase& screen = battle.screen();

    EXPECT_EQ(screen.f_Public_GameObject_GetCharacterFromList(0), screen._traderTransform());
    EXPECT_EQ(second->get<cCharacterController>()->_charIndex(), 2);
    for (const int outside : {-1, 3}) EXPECT_FALSE(screen.f_Public_GameObject_GetCharacterFromList(outside));

    // The searches are centred on the model, not on the node's own origin, so its offset is added.
    const Vec3 centre = spot + first->find("model")->localPosition();
    // The second troop stands 3 units away, just outside 2.9. The last argument decides whether it
    // is still taken in.
    EXPECT_THAT(screen.f_Public_Find_EnemyInRadius(ATTACKER, centre, 2.9f, false), ElementsAre(first));
    EXPECT_THAT(screen.f_Public_Find_EnemyInRadius(ATTACKER, centre, 2.9f, true), ElementsAre(first, second));
    // The side passed is the one searched for: no protectors have been spawned, so even a radius
    // of 9 finds nobody.
    EXPECT_THAT(screen.f_Public_Find_EnemyInRadius(PROTECTOR, centre, 9, true), ElementsAre());
    EXPECT_FALSE(screen.f_Public_Find_TraderInRadius({3, 0, 0}, 2.5f, false));
    EXPECT_TRUE(screen.f_Public_Find_TraderInRadius({3, 0, 0}, 2.5f, true));

    screen.f_Public_GameObject_CharacterDead(first, C001_BIG_CROOD, ATTACKER);
    EXPECT_THAT(screen.f_Public_Find_EnemyInRadius(ATTACKER, centre, 9, true), ElementsAre(second));
    EXPECT_EQ(screen.f_Public_GameObject_GetCharacterFromList(1), first);
}

TEST_F(Registry, SummonsTakeEachSpotWithGroundOnceAndThenTheCentre) {
    battle.start();
    const auto summon = [&](Vec3 centre, int total) {
        // Four spots on a circle of radius 2, a quarter turn apart.
        return battle.screen().f_Public_Find_SummonPosition(centre, {0, 0, 1}, 2, total, 0, 360, 4,
                                                            LAYER_INDEX::GROUND);
    };
    const Vec3 nearEdge{11, 0, 60};  // The field ends at x = 12.
    std::vector<Vec3> offsets;
    // Rounding removes the small errors that the rotation leaves in the coordinates.
    for (const Vec3& spot : summon(nearEdge, 4)) offsets.push_back(glm::round(spot - nearEdge));
    // The spot at x = 13 has no ground. The other three are used once each, in whatever order, and
    // the fourth summon falls back to the centre, which must therefore come last.
    EXPECT_THAT(offsets, testing::UnorderedElementsAre(Vec3(0, 0, 2), Vec3(-2, 0, 0), Vec3(0, 0, -2), Vec3(0)));
    EXPECT_EQ(offsets.back(), Vec3(0));
    EXPECT_THAT(summon({90, 0, 0}, 2), ElementsAre(Vec3(90, 0, 0), Vec3(90, 0, 0)));
}

}  // namespace
}  // namespace duskwend
