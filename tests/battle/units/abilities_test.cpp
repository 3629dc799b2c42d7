// The troops that have an ability of their own.

#include "battle/units/arena.h"
#include "battle/units/troops/captain_turtle_controller.h"

namespace duskwend {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using AbilityTest = ArenaTest;

// The guard stands 1.8 beside the straight way from z 8 to the trader at the origin, and the one
// point of damage names it as the attacker. The golem therefore has both a near enemy and a reason
// to strike back, yet its first blow must land on the trader.
TEST_F(AbilityTest, GolemWalksPastGuardsToTheTrader) {
    const Troop guard = dummy(kProtector, {1.8f, 0, 7}, C001_BIG_CROOD);
    const Troop golem = spawn(kAttacker, C003_GOLEM, {0, 0, 8});
    land(golem);
    golem->f_Public_Common_TakeDamage({1, guard->_cardLevelData()}, guard->node());
    EXPECT_THAT(nextHits(trader(), 1), ElementsAre(damageOf(C003_GOLEM)));
    EXPECT_EQ(wounds(guard), 0);
}

TEST_F(AbilityTest, ChampionsSecondBlowAndEveryThirdAfterItIsCritical) {
    const Troop target = dummy(kProtector, at(0, 2));
    spawn(kAttacker, C009_CHAMPION, kClearing);
    const int blow = damageOf(C009_CHAMPION);
    // The cast drops the fraction, as whole hit points need: a blow of 75 with a factor of 1.5
    // would count as 112.
    const int critical = static_cast<int>(static_cast<float>(blow) * card(C009_CHAMPION)["CM"].asFloat());
    EXPECT_THAT(nextHits(target->node(), 5), ElementsAre(blow, critical, blow, blow, critical));
    EXPECT_TRUE(battle.find("effect_2d_critical"));
}

// The two golems stand 0.8 and 1.2 outside the circle, so the test holds only while a golem's body
// radius lies between these numbers. The first loss of the trader, 2.5 from the centre, marks the
// moment of the blow, and the others are checked right then.
TEST_F(AbilityTest, SouSouHitsEveryoneWhoseBodyIsInHerCircle) {
    const float radius = card(C008_SOUSOU)["RAD"].asFloat();
    const Vec3 centre{0, 0, 2.5f};
    const Troop grazed = dummy(kProtector, centre + Vec3(radius + 0.8f, 0, 0));
    const Troop clear = dummy(kProtector, centre - Vec3(radius + 1.2f, 0, 0));
    spawn(kAttacker, C008_SOUSOU, centre);
    EXPECT_THAT(nextHits(trader(), 1), ElementsAre(damageOf(C008_SOUSOU)));
    EXPECT_EQ(wounds(grazed), damageOf(C008_SOUSOU));
    EXPECT_EQ(wounds(clear), 0);
}

// The places settle who picks whom. The near friend is 4 from `other` and 6 from `theirs`, so it
// starts on `other`; the pair is 2 from `theirs`. The friends are 4 and about 6.4 from the pair,
// and only the nearer one may be rallied.
TEST_F(AbilityTest, PoknPomRalliesNearbyFriendsOntoTheirTargetOnce) {
    const Troop theirs = dummy(kProtector, at(-4, 0)), other = dummy(kProtector, at(6, 0));
    const auto heldFriend = [&](Vec3 position) {
        const Troop troop = spawn(kAttacker, C001_BIG_CROOD, position);
        // A speed factor of 0 keeps the friends where they were put, as walking would change the
        // distances that the test rests on.
        troop->f_Public_Common_MoveSpeedArea(true, 0, trader());
        land(troop);
        return troop;
    };
    const Troop near = heldFriend(at(2, 0)), far = heldFriend(at(2, 5));
    const Troop pair = spawn(kAttacker, C017_POC_POM, at(-2, 0));
    ASSERT_EQ(near->_enemy(), NodeRef(other->node()));

    ASSERT_TRUE(becomes(pair, State::CASTING_SKILL_2));
    EXPECT_EQ(near->_enemy(), NodeRef(theirs->node()));
    EXPECT_EQ(far->_enemy(), NodeRef(other->node()));
    // A false result means that the whole ten seconds went by without this state.
    EXPECT_FALSE(becomes(pair, State::CASTING_SKILL_1, 10));
}

// No enemy is placed here, so the pair has no target to pass on. The golem and the turtle stand 2
// from it and must stay idle.
TEST_F(AbilityTest, ARallyWithoutATargetLeavesTheChoosyAlone) {
    const Troop golem = spawn(kAttacker, C003_GOLEM, at(2, 0)),
                turtle = spawn(kAttacker, C013_CAPTAIN_TURTLE, at(-2, 0));
    ASSERT_TRUE(becomes(spawn(kAttacker, C017_POC_POM, kClearing), State::CASTING_SKILL_2));
    EXPECT_EQ(golem->_generalState(), State::IDLE);
    EXPECT_EQ(turtle->_generalState(), State::IDLE);
}

// Mummies come in twos, and the limit of four is looked at before a pair is called. So the count
// goes from 2 to 4, and after one death from 3 to 5, which is why the last check expects more than
// four.
TEST_F(AbilityTest, ShamanKeepsFourMummiesAbout) {
    spawn(kAttacker, C007_SHAMAN, kClearing, 3);
    const auto mummies = [&] { return troopsOf(kAttacker, C011_MUMMY); };
    battle.run(card(C007_SHAMAN)["SDT"].asFloat());
    ASSERT_THAT(mummies(), SizeIs(2));
    // The shaman's own level, 3, picks the entry of MML, so the mummies have their level from the
    // card and not from her.
    EXPECT_EQ(mummies()[0]->_cardLevelData().m_Level, card(C007_SHAMAN)["MML"][3].asInt());
    EXPECT_TRUE(mummies()[0]->_characterSettings().m_IsSummonCharacter);

    battle.run(20);
    ASSERT_THAT(mummies(), SizeIs(4));
    wound(mummies()[0], 9999);
    battle.run(20);
    EXPECT_THAT(mummies(), SizeIs(5));
}

TEST_F(AbilityTest, ConcaBurstsIntoARingOfConcacons) {
    const Troop conca = spawn(kAttacker, C010_CONCA, kClearing, 4);
    land(conca);
    // Read before the killing blow, since the conca may be gone once the burst is over.
    const Vec3 fell = conca->node().position();
    wound(conca, 9999);
    // Long enough for the burst, yet the check below still needs the young within 0.1 of a ring of
    // radius 2, so they must not have walked off.
    battle.run(2);

    const std::vector<Troop> young = troopsOf(kAttacker, C012_CONCACON);
    EXPECT_THAT(young, SizeIs(card(C010_CONCA)["DSC"].asInt()));
    for (const Troop& troop : young) {
        EXPECT_EQ(troop->_cardLevelData().m_Level, 4);
        EXPECT_NEAR(glm::distance(troop->node().position(), fell), 2, 0.1);
    }
}

class BulbaTest : public ArenaTest {
protected:
    /// A protector with so much health left that she takes so many seconds over it.
    Troop meal(float seconds, Vec3 position) {
        const Troop victim = dummy(kProtector, position);
        // The card's figure is one above the rate, so 1 is taken off. With a figure of 101 the
        // rate is 100 a second, and a meal of 2.5 seconds keeps 250 hit points; the wound below
        // takes away the rest.
        const auto hp = static_cast<int>(seconds * (card(C015_BULBA)["CR"][0].asFloat() - 1));
        wound(victim, victim->_properties().m_CurrentHP - hp);
        return victim;
    }
    // The victims are golems of the protectors and no test of this class spawns an attacking one,
    // so a living golem among the attackers can only be a convert.
    bool hasConvert(double seconds) {
        return battle.runUntil([&] { return !troopsOf(kAttacker, C003_GOLEM).empty(); }, seconds);
    }
};

// From (0, 4) the trader is 4 away and the victim about 4.5, so going by distance alone she would
// take the trader.
TEST_F(BulbaTest, BringsHerVictimBackOnHerSideAfterWholeSeconds) {
    const Troop victim = meal(2.5f, {4, 0, 6});
    const int hp = victim->_properties().m_CurrentHP;
    spawn(kAttacker, C015_BULBA, {0, 0, 4});
    ASSERT_TRUE(battle.runUntil([&] { return victim->_isDead(); }));
    EXPECT_EQ(wounds(trader()), 0) << "though it was nearer";

    // The first wait must fail and the second succeed, which puts the return between 1.9 and 2.1
    // seconds after the death.
    EXPECT_FALSE(hasConvert(1.9));
    ASSERT_TRUE(hasConvert(0.2));
    const Troop convert = troopsOf(kAttacker, C003_GOLEM)[0];
    // The health is what the victim had before she was caught, not full health. Level 9 is the
    // victim's too, since Bulba was spawned at level 0.
    EXPECT_EQ(convert->_properties().m_CurrentHP, hp);
    EXPECT_EQ(convert->_cardLevelData().m_Level, 9);
    EXPECT_TRUE(convert->_characterSettings().m_IsSummonCharacter);
}

// Bulba begins on the nearer victim, which is then killed under her. In the second round a hit
// from the other victim also comes in the middle of it. In both rounds a convert must still
// appear, and it can only come from the second victim.
TEST_F(BulbaTest, ACastThatComesToNothingDoesNotCostHerTheAbility) {
    for (const bool isDrawnOff : {false, true}) {
        SCOPED_TRACE(isDrawnOff ? "drawn off by a hit" : "the victim died first");
        const Troop first = meal(1, at(0, 2)), second = meal(1, at(0, -4));
        const Troop bulba = spawn(kAttacker, C015_BULBA, kClearing);
        ASSERT_TRUE(becomes(bulba, State::CASTING_SKILL_1));
        wound(first, 9999);
        battle.step();
        if (isDrawnOff) bulba->f_Public_Common_TakeDamage({1, second->_cardLevelData()}, second->node());

        EXPECT_TRUE(hasConvert(6));
        // The convert has to die before the next round, or hasConvert would find it at once and
        // prove nothing.
        for (const Troop& troop : troopsOf(kAttacker)) wound(troop, 9999);
        battle.run(5);
    }
}

// Bulba is killed after her victim's death but before the convert appears. A distance of 3 from
// the clearing fits the victim's place, while Bulba's own starting place would give about 0.
TEST_F(BulbaTest, AVictimThatOutlastsHerComesBackWhereSheFell) {
    const Troop victim = meal(2.5f, at(0, 3));
    const Troop bulba = spawn(kAttacker, C015_BULBA, kClearing);
    ASSERT_TRUE(battle.runUntil([&] { return victim->_isDead(); }));
    wound(bulba, 9999);
    ASSERT_TRUE(hasConvert(3));
    EXPECT_NEAR(glm::distance(troopsOf(kAttacker, C003_GOLEM)[0]->node().position(), kClearing), 3, 0.5);
}

TEST_F(BulbaTest, ARateOfNothingCountsAsOne) {
    // The victim must be made before the card is changed: with a figure of 1 the sum in meal gives
    // 0 hit points and would kill it. At the old figure, say 101, it keeps 3, which a rate of one
    // a second can finish within the ten seconds.
    meal(0.03f, at(0, 3));
    changeCard(C015_BULBA, "CR", Json::array({1}));
    spawn(kAttacker, C015_BULBA, kClearing);
    EXPECT_TRUE(hasConvert(10));
}

class EweTest : public ArenaTest {
protected:
    Troop patient(Vec3 position, int damage = 500) {
        const Troop troop = dummy(kAttacker, position);
        wound(troop, damage);
        return troop;
    }
    // What a ewe of level 0 heals at a time, again one less than the card's figure: 301 would mean
    // 300.
    static int healing() { return card(C016_EWE)["HP"][0].asInt() - 1; }
};

// Two patients are in reach at 2.5 and 4, and two out of reach at 6.5 and 9. The one at 6.5 is
// there to tell the farthest from the next nearest.
TEST_F(EweTest, HealsTheNearestInReachAndWalksToTheFarthestInSight) {
    const Troop near = patient(at(2.5f, 0), 10), inReach = patient(at(-4, 0), healing() + 10);
    patient(at(0, 6.5f));
    const Troop farthest = patient(at(0, -9));
    const Troop ewe = spawn(kAttacker, C016_EWE, kClearing);

    ASSERT_TRUE(battle.runUntil([&] { return wounds(near) == 0; }));
    // The second patient has not gained anything yet, so a heal goes to one troop at a time. It
    // needs two heals, the first of which leaves 10, and she may not walk off before the second.
    EXPECT_EQ(wounds(inReach), healing() + 10);
    ASSERT_TRUE(battle.runUntil([&] { return wounds(inReach) == 10; }));
    ASSERT_TRUE(becomes(ewe, State::MOVING_TO_ENEMY));
    EXPECT_EQ(wounds(inReach), 0);
    EXPECT_EQ(ewe->_enemy(), NodeRef(farthest->node()));
}

TEST_F(EweTest, HealsHerselfLastAndThenRests) {
    dummy(kProtector, at(0, 3));
    const Troop ewe = spawn(kAttacker, C016_EWE, kClearing);
    land(ewe);
    // One point more than a single heal mends, so she has to heal herself twice. After that she
    // must rest, although an enemy stands 3 away.
    wound(ewe, healing() + 1);
    EXPECT_TRUE(battle.runUntil([&] { return wounds(ewe) == 0; }));
    EXPECT_TRUE(becomes(ewe, State::IDLE));
}

TEST_F(EweTest, OnlyTheProtectorsHealsTheTrader) {
    // The trader lacks exactly one heal. The attackers' ewe gets four seconds to show that she
    // leaves him alone, and then one heal from the protectors' ewe is enough.
    battle.trader().f_Common_TakeDamage({healing(), {}});
    spawn(kAttacker, C016_EWE, {-3, 0, 0});
    battle.run(4);
    EXPECT_EQ(wounds(trader()), healing());

    const Troop ewe = spawn(kProtector, C016_EWE, {3, 0, 0});
    EXPECT_TRUE(battle.runUntil([&] { return wounds(trader()) == 0; }));
    EXPECT_TRUE(becomes(ewe, State::PROTECTING_TRADER));
}

TEST_F(EweTest, DroppedBesideAPatientSheStillLandsAndCanBeHurt) {
    patient(at(2, 0));
    const Troop ewe = spawn(kAttacker, C016_EWE, kClearing);
    // Waits a fixed second instead of using land, so the spell falls whatever state she is in. If
    // nothing hurts her, nextHits gives up with an empty list and the size check fails.
    battle.run(1);
    cast(kProtector, SPELL_CARD_ID::S001_STONE_RAIN, kClearing);
    EXPECT_THAT(nextHits(ewe->node(), 1), SizeIs(1));
}

// At 8 the patient is in sight but out of reach, so she must walk, and his recovery comes while
// she is on the way.
TEST_F(EweTest, StopsFollowingAPatientWhoHasRecovered) {
    const Troop recovered = patient(at(0, 8));
    const Troop ewe = spawn(kAttacker, C016_EWE, kClearing);
    ASSERT_TRUE(becomes(ewe, State::MOVING_TO_ENEMY));
    recovered->f_Public_Common_Heal(9999);
    EXPECT_TRUE(becomes(ewe, State::IDLE));
}

class TurtleTest : public ArenaTest {
protected:
    using Charge = cCaptainTurtleController::DETAIL_STATE;

    // Leaves the turtle in the wind-up with the thrower 8 away as its target. The thrower is
    // placed first, so that the turtle finds it on landing. A failed ASSERT here ends only this
    // helper, not the test that called it.
    void windUp() {
        thrower = dummy(kProtector, at(0, 8), C005_SPEAR_LADY);
        turtle = spawn(kAttacker, C013_CAPTAIN_TURTLE, kClearing).as<cCaptainTurtleController>();
        ASSERT_TRUE(reaches(Charge::CHARGE_START));
    }
    bool reaches(Charge state, double seconds = 2) {
        return battle.runUntil([&] { return turtle->_detailState() == state; }, seconds);
    }

    Troop thrower;
    Handle<cCaptainTurtleController> turtle;
};

// The brawler stands halfway along, 1.6 beside the path, and must be neither chosen nor hurt in
// passing. Only the first blow after the charge is doubled: a blow of 50 would give 100 and then
// 50.
TEST_F(TurtleTest, ChargesPastBrawlersAtAThrowerForDoubleDamage) {
    const Troop brawler = dummy(kProtector, at(1.6f, 4), C001_BIG_CROOD);
    windUp();
    ASSERT_TRUE(reaches(Charge::CHARGING));
    EXPECT_EQ(turtle->f_Public_Virtual_GetState(), 16);
    EXPECT_TRUE(reaches(Charge::CHARGE_ATTACK_1, 1.5)) << "far faster than it walks";

    const int blow = damageOf(C013_CAPTAIN_TURTLE);
    EXPECT_THAT(nextHits(thrower->node(), 2), ElementsAre(2 * blow, blow));
    EXPECT_EQ(wounds(brawler), 0);
}

TEST_F(TurtleTest, FallsBackWhenItsTargetDiesDuringTheWindUp) {
    windUp();
    wound(thrower, 9999);
    EXPECT_TRUE(becomes(turtle, State::IDLE, 1));
}

// At 8.5 the monkey is slightly farther than the thrower at 8, so the thrower is chosen first and
// the monkey is left for the second choice.
TEST_F(TurtleTest, ChargesTheNextThrowerWhenItsTargetDiesDuringTheWindUp) {
    const Troop next = dummy(kProtector, at(0, -8.5f), C002_MONKEY);
    windUp();
    wound(thrower, 9999);
    EXPECT_TRUE(reaches(Charge::CHARGING, 1));
    EXPECT_EQ(turtle->_enemy(), NodeRef(next->node()));
}

TEST_F(TurtleTest, ChargesATargetThatSteppedInAndAwayAgain) {
    windUp();
    // Both moves take 0.2 seconds together and come during the wind-up. Having been close for a
    // moment must not turn the charge into a plain attack.
    for (const Vec3& place : {at(0, 1.6f), at(0, 6)}) {
        thrower->node().setPosition(place);
        battle.run(0.1);
    }
    EXPECT_TRUE(reaches(Charge::CHARGING, 1));
}

TEST_F(TurtleTest, WindsUpEvenFromARootedWalk) {
    // The brawler, whom it does not charge, gets the turtle into its walk. The speed factor of 0
    // then holds it in place until the thrower appears.
    dummy(kProtector, at(0, -5), C001_BIG_CROOD);
    turtle = spawn(kAttacker, C013_CAPTAIN_TURTLE, kClearing).as<cCaptainTurtleController>();
    turtle->f_Public_Common_MoveSpeedArea(true, 0, trader());
    ASSERT_TRUE(becomes(turtle, State::MOVING_TO_ENEMY));
    dummy(kProtector, at(0, 8), C005_SPEAR_LADY);
    EXPECT_TRUE(reaches(Charge::CHARGING));
}

TEST_F(TurtleTest, StaysDeadWhateverItsAnimationSays) {
    windUp();
    wound(turtle, 9999);
    // The events are sent by hand after the death, as an animation still playing might send them.
    // Neither may bring the turtle out of DEAD or hurt the thrower.
    turtle->f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE::END_OF_CHARGE_START);
    turtle->f_Public_AnimationEvent(ANIMATOR_EVENT_TYPE::CHARGE_ATTACK);
    EXPECT_EQ(turtle->_generalState(), State::DEAD);
    EXPECT_EQ(wounds(thrower), 0);
}

}  // namespace
}  // namespace duskwend
