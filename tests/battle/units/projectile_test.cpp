/*
 * Fires projectiles at standing troops and checks whom they hurt, where they go and when they end.
 * Most tests make a shot without a shooter, so the damage is a known number and no troop's own
 * attack gets in the way; the splash test uses real shooters instead. Homing, lobbed and straight
 * shots share one helper and differ in the aim they are given. Results are read from the targets'
 * wounds and from whether the shot is still active.
 */
#include "battle/units/arena.h"
#include "battle/units/bullets/curve_bullet_movement.h"
#include "battle/units/bullets/straight_bullet_movement.h"
#include "battle/units/bullets/target_bullet_movement.h"
#include "platform/assets/assets.h"
#include "platform/scene/template.h"

namespace duskwend {
namespace {

using testing::ElementsAre;

class ProjectileTest : public ArenaTest {
protected:
    static constexpr int kDamage = 7;
    // An index that no troop in these tests has, so a lookup for a shooter or a target finds
    // nothing.
    static constexpr short kNobody = 99;

    /// An attacker's projectile without a shooter.
    template <class Kind, class... Aim>
    Handle<Kind> fire(const std::string& name, Vec3 from, Aim... aim) {
        // Mode and arguments are set before the shot is made active, so it never flies without its
        // aim. The aim depends on the kind: a homing shot takes two indexes, the target first, a
        // lob takes the target's index, and a straight shot takes an index and a direction.
        const Handle<Kind> bullet = battle.instantiateAt(*battle.assets().load<Template>(name), from)->get<Kind>();
        bullet->f_Public_Setting_PlayingMode(PLAY_IN_MODE::DEBUG_ON_CLIENT);
        bullet->f_Public_Setting_Args(TAG_INDEX::ATTACKER_BULLET, {}, {kDamage, {}}, {}, aim...);
        bullet->f_Public_Active();
        return bullet;
    }
};

TEST_F(ProjectileTest, AHomingShotHitsOnlyItsTargetAndLeavesNothingBehind) {
    const Troop inTheWay = dummy(kProtector, at(0, 3)), target = dummy(kProtector, at(0, 7));
    const UnitList before = topLevelNodes();
    fire<cTargetBulletMovement>("spear_bullet", at(0, 0) + platform::kUp, target->_charIndex(), kNobody);
    battle.run(0.1);
    // The target steps aside after the launch, so a hit proves that the shot turned. The other
    // golem stood on the first line of flight and must stay unhurt.
    target->node().setPosition(at(3, 7));
    battle.run(4);

    EXPECT_EQ(wounds(target), kDamage);
    EXPECT_EQ(wounds(inTheWay), 0);
    EXPECT_THAT(nodesSince(before), testing::IsEmpty());
}

// One troop stands 1.3 from the target and one 4 from it, with a friend of the shooter 1.3 on the
// other side. The neighbour takes the same damage as the target, so splash does not weaken with
// distance here.
TEST_F(ProjectileTest, SplashHurtsTheEnemiesAroundItsTarget) {
    for (const CHAR_CARD_ID shooter : {C004_CHUN_RIDER, C007_SHAMAN, C010_CONCA}) {
        SCOPED_TRACE(CARD_ID(shooter)._name());
        const Troop target = dummy(kProtector, at(0, 4), C001_BIG_CROOD),
                    beside = dummy(kProtector, at(1.3f, 4), C001_BIG_CROOD);
        const Troop away = dummy(kProtector, at(4, 4), C001_BIG_CROOD),
                    ownSide = dummy(kAttacker, at(-1.3f, 4), C002_MONKEY);
        spawn(kAttacker, shooter, kClearing);

        // Mummies get their own blows in.
        ASSERT_TRUE(battle.runUntil([&] {
            for (const Troop& mummy : troopsOf(kAttacker, C011_MUMMY)) wound(mummy, 9999);
            return wounds(target) > 0;
        }));
        EXPECT_EQ(wounds(target), damageOf(shooter));
        EXPECT_EQ(wounds(beside), damageOf(shooter));
        EXPECT_EQ(wounds(away) + wounds(ownSide), 0);

        // Clears the field for the next shooter, and the pause below lets shots still in flight
        // run out.
        for (const JOB_TYPE side : {kAttacker, kProtector}) {
            for (const Troop& troop : troopsOf(side)) troop->node().destroy();
        }
        battle.run(2);
    }
}

TEST_F(ProjectileTest, ALobPeaksSixAboveItsStartAndDoesNotFollowItsTarget) {
    const Troop target = dummy(kProtector, at(0, 6));
    const auto lob = fire<cChunRiderBullet>("chunrider_bullet", kClearing + platform::kUp, target->_charIndex());
    target->node().setPosition(at(6, 6));

    Vec3 peak{0};
    ASSERT_TRUE(battle.runUntil(
        [&] {
            if (lob->node().position().y > peak.y) peak = lob->node().position();
            return !lob->_isActive();
        },
        2));
    // The lob starts 1 above the ground and flies 6 along z, so its peak is halfway, at z 3, and 1
    // + 6 = 7 high. The target has moved 6 aside, so a lob that followed it would peak elsewhere
    // and wound it.
    EXPECT_LT(glm::distance(peak, at(0, 3) + Vec3(0, 7, 0)), 0.1f);
    EXPECT_EQ(wounds(target), 0);
}

// The way along the ground is 0 here, a case of its own for a curve that is worked out from start
// to target.
TEST_F(ProjectileTest, ALobFromRightAboveItsTargetFallsOnIt) {
    const Troop target = dummy(kProtector, kClearing);
    fire<cChunRiderBullet>("chunrider_bullet", target->node().position() + Vec3(0, 5, 0), target->_charIndex());
    EXPECT_THAT(nextHits(target->node(), 1), ElementsAre(kDamage));
}

// The bystander stands exactly where both shots start, so a shot that struck anything near before
// ending would show up in its wounds.
TEST_F(ProjectileTest, WithNothingToAimAtItEndsWithoutHarm) {
    const Troop bystander = dummy(kProtector, kClearing);
    const auto homing = fire<cTargetBulletMovement>("spear_bullet", kClearing, kNobody, kNobody);
    const auto lob = fire<cChunRiderBullet>("chunrider_bullet", kClearing, kNobody);
    battle.run(0.1);
    EXPECT_FALSE(homing->_isActive() || lob->_isActive());
    EXPECT_EQ(wounds(bystander), 0);
}

TEST_F(ProjectileTest, TheTargetTypeDecidesWhatAStraightShotStopsAt) {
    struct Case {
        std::string type;
        int firstHits, secondHits;
        bool passesTheGround;
    };
    // The shot sinks 1 for every 5 it goes forward from a height of 2. It passes the troops at
    // heights 1.6 and 1 and meets the ground only at z 10, well behind both, so a stop at a troop
    // and a stop at the ground can be told apart.
    const Troop first = dummy(kProtector, at(0, 2)), second = dummy(kProtector, at(0, 5));
    for (const Case& expected :
         {Case{"DESTROY_WHEN_COLLIDE_OBJECTS", 1, 0, false}, Case{"DESTROY_WHEN_COLLIDE_WALL", 0, 0, false},
          Case{"DESTROY_WHEN_END_OF_TIME", 1, 1, true}}) {
        SCOPED_TRACE(expected.type);
        // Each case gets its own template, named after its type, whose trigger senses bodies and
        // ground alike. Only the target type then decides what ends the shot.
        battle.assets().define("templates/" + expected.type + ".json", R"({"extends": "projectile",
            "cStraightBulletMovement": {"m_Target_Type": ")" + expected.type +
                                                                           R"("},
            "children": {"triggers/trigger_bullet_main_zone": {"SphereCollider": {"senses": ["body", "ground"]}}}})");
        const auto shot =
            fire<cStraightBulletMovement>(expected.type, kClearing + Vec3(0, 2, 0), kNobody, Vec3(0, -1, 5));
        battle.run(2.5);

        EXPECT_EQ(wounds(first), expected.firstHits * kDamage);
        EXPECT_EQ(wounds(second), expected.secondHits * kDamage);
        EXPECT_EQ(shot->_isActive(), expected.passesTheGround);
        // Both troops serve in all three cases, so their wounds must be back at 0 before the next
        // one.
        for (const Troop& troop : {first, second}) troop->f_Public_Common_Heal(9999);
    }
}

TEST_F(ProjectileTest, SendsItsSideAndAimAsPackedNumbers) {
    const auto shot = fire<cTargetBulletMovement>("spear_bullet", kClearing, short{300}, short{5});
    platform::net::Writer initial, update;
    shot->writeState(initial, true);
    shot->writeState(update, false);
    // An index of 300 takes two bytes, 0xF1 and 0x3C, while 5 fits into one. The initial state
    // carries no mask, and the update repeats the aim after its masks.
    EXPECT_THAT(initial.bytes(), ElementsAre(0, 0xF1, 0x3C, 5));
    EXPECT_THAT(update.bytes(), ElementsAre(6, 6, 0xF1, 0x3C, 5)) << "the mask comes before each class's block";
}

}  // namespace
}  // namespace duskwend
