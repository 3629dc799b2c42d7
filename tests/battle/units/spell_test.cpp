/*
 * Casts each spell card into a test arena, runs the battle for a set time and compares wounds,
 * speeds and remaining nodes with the card table. Expected strengths are read from that table
 * wherever possible, so rebalancing a card seldom breaks a test, while speed multiples such as 0.6
 * and 1.5 are written out here. The clock moves only when a test runs the battle, so a cast shows
 * its effect after a run and not before. A node reference turns false once its node is destroyed,
 * which is how the tests see that a spell has ended.
 */
#include <set>

#include "battle/units/arena.h"
#include "data/data_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/decal.h"
#include "shell/global_settings.h"

namespace duskwend {
namespace {

using enum SPELL_CARD_ID;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SpellTest : public ArenaTest {
protected:
    static int strengthOf(SPELL_CARD_ID spell, std::string_view key, int level = 0) {
        return card(spell)[key][level].asInt();
    }
    // The product is cut toward zero and not rounded, so 40.9 counts as 40. The expected value
    // must be cut in the same way to match whole-number wounds.
    static int onTrader(int damage) {
        return static_cast<int>(static_cast<float>(damage) * cGlobalSettings::Instance()->m_SpellToTraderMultiple);
    }
};

TEST_F(SpellTest, EachShowsItsCardsAreaInItsSidesColourAndRemovesItself) {
    const UnitList before = topLevelNodes();
    // Going up to TOTAL brings a newly added spell under this test without an edit. The sides
    // alternate by parity, even numbers for the protector and odd ones for the attacker, so both
    // colours are seen.
    for (int number = 0; number < static_cast<int>(SPELL_CARD_ID::TOTAL); ++number) {
        const auto id = static_cast<SPELL_CARD_ID>(number);
        SCOPED_TRACE(CARD_ID(id)._name());
        const JOB_TYPE side = number % 2 ? kAttacker : kProtector;
        const NodeRef spell = cast(side, id, kClearing);
        const float radius = card(id)["RAD"].asFloat();
        const auto decal = spell->find("decal")->get<platform::Decal>();
        EXPECT_EQ(decal->radius.x, radius);
        EXPECT_EQ(decal->material().name, side == kProtector ? "blue" : "red");
        // A spell without a collider passes over this check. For the others, the far edge in x
        // must lie one card radius from the point of the cast.
        if (const auto* volume = spell->tryGet<platform::Collider>()) {
            EXPECT_FLOAT_EQ(volume->solid().bounds().max.x, kClearing.x + radius);
        }
    }
    battle.run(9);
    // Troops called by a spell outlive it and would count as leftover nodes. They are killed here,
    // and the next run gives their bodies time to be cleared.
    for (const JOB_TYPE side : {kAttacker, kProtector}) {
        for (const Troop& illusion : troopsOf(side)) wound(illusion, 9999);
    }
    battle.run(5);
    EXPECT_THAT(nodesSince(before), testing::IsEmpty());
}

TEST_F(SpellTest, DamageSpellsHitTheOtherSideAndOnlyTheAttackersHitTheTrader) {
    const Troop walker = dummy(kProtector, {2.6f, 0, 0}), flyer = dummy(kProtector, {0, 0, 2}, C010_CONCA);
    const Troop outside = dummy(kProtector, {0, 0, -6}), attacker = dummy(kAttacker, {-2.6f, 0, 0});
    struct Case {
        JOB_TYPE side;
        SPELL_CARD_ID spell;
        bool walker, flyer, attacker, trader;
    };
    // The two spells differ only in the flyer: stones reach it and the meteor does not. A
    // protector's cast spares the trader as well as its own troops.
    for (const Case& hits : {Case{kAttacker, S001_STONE_RAIN, true, true, false, true},
                             Case{kAttacker, S002_METEOR, true, false, false, true},
                             Case{kProtector, S001_STONE_RAIN, false, false, true, false},
                             Case{kProtector, S002_METEOR, false, false, true, false}}) {
        SCOPED_TRACE(CARD_ID(hits.spell)._name());
        cast(hits.side, hits.spell, Vec3(0), 2);
        battle.run(2);
        const int damage = strengthOf(hits.spell, "DMG", 2);
        // A bool times the damage gives either 0 or the full amount, so one line checks both a hit
        // and a miss.
        EXPECT_EQ(wounds(walker), hits.walker * damage);
        EXPECT_EQ(wounds(flyer), hits.flyer * damage);
        EXPECT_EQ(wounds(attacker), hits.attacker * damage);
        EXPECT_EQ(wounds(trader()), hits.trader * onTrader(damage));
        EXPECT_EQ(wounds(outside), 0);
        // The same troops serve all four cases, so their wounds must be back at zero before the
        // next cast. Healing stops at full health, which lets 9999 stand for a complete cure.
        for (const Troop& troop : {walker, flyer, attacker}) troop->f_Public_Common_Heal(9999);
        battle.trader().f_Public_Common_Heal(9999);
    }
}

TEST_F(SpellTest, StoneRainHitsOnceForEachEntryAndCountsThreeHitsForTheQuest) {
    const Troop dodger = dummy(kAttacker, kClearing);
    cast(kProtector, S001_STONE_RAIN, kClearing);
    // The dodger starts inside, which is the first entry, and the two returns to the centre are
    // the second and third. The last place is outside, so the longer run that follows adds no hit.
    for (const Vec3& place : {at(9, 0), at(0, 0), at(9, 0), at(0, 0), at(9, 0)}) {
        battle.run(0.04);
        dodger->node().setPosition(place);
    }
    battle.run(1);
    EXPECT_EQ(wounds(dodger), 3 * strengthOf(S001_STONE_RAIN, "DMG"));
    EXPECT_THAT(battle.screen().m_APCountingSupporter.f_Public_GetQuestStringOnlyOne("", kProtector),
                HasSubstr("[2,1]"));
}

TEST_F(SpellTest, AMeteorLandsFromAnyHeightAndWithoutGround) {
    const Troop target = dummy(kAttacker, kClearing);
    // No step of this fall ends within 0.1 of the ground.
    cast(kProtector, S002_METEOR, kClearing + Vec3(0, 0.17f, 0));
    // Far from the arena there is nothing to land on, yet the spell must still come to an end and
    // remove its node.
    const NodeRef overNothing = cast(kProtector, S002_METEOR, {500, 0, 500});
    battle.run(2);
    EXPECT_EQ(wounds(target), strengthOf(S002_METEOR, "DMG"));
    EXPECT_FALSE(overNothing);
}

TEST_F(SpellTest, PoisonWearsDownAndSlowsEnemiesWhileTheyAreInside) {
    const Troop stays = dummy(kProtector, {2.6f, 0, 0}), leaves = dummy(kProtector, {-2.6f, 0, 0});
    cast(kAttacker, S006_POISON, Vec3(0));
    const int pulse = strengthOf(S006_POISON, "DMG");
    EXPECT_THAT(nextHits(leaves->node(), 2), ElementsAre(pulse, pulse));
    EXPECT_FLOAT_EQ(leaves->_moveSpeedMultiple(), 0.6f);

    // False takes away the entry filed under the given node. A zero multiple left there would keep
    // the troop at 0 after the poison has gone, where 1 is expected. It does not show before that,
    // because the largest entry wins and 0.6 is above 0.
    stays->f_Public_Common_MoveSpeedArea(false, 0, stays->node());
    leaves->f_Public_Common_MoveSpeedArea(false, 0, leaves->node());
    leaves->node().setPosition(kClearing);
    // One short run is enough for the exit to be noticed, so the slowing must end with the area
    // and not with the spell.
    battle.run(0.1);
    EXPECT_EQ(leaves->_moveSpeedMultiple(), 1);
    battle.run(8);
    // The troop that left keeps its two pulses, while the one that stayed takes eight in all
    // before the poison is spent.
    EXPECT_EQ(wounds(leaves), 2 * pulse);
    EXPECT_EQ(wounds(stays), 8 * pulse);
    EXPECT_EQ(stays->_moveSpeedMultiple(), 1);
    // Unlike stones and the meteor, an attacker's poison leaves the trader unhurt even when cast
    // right on it.
    EXPECT_EQ(wounds(trader()), 0);
}

TEST_F(SpellTest, HealMendsItsOwnSideAndTheProtectorsMendsTheTrader) {
    const Troop protector = dummy(kProtector, {2.6f, 0, 0}), attacker = dummy(kAttacker, {-2.6f, 0, 0});
    for (const Troop& troop : {protector, attacker}) wound(troop, 2000);
    battle.trader().f_Common_TakeDamage({2000, {}});
    // The multiplication comes before the whole-number division, and the order matters: with HP 3,
    // DUR 5 and DT 2 this takes off 15 / 2 = 7, whereas dividing first would take off 6. The wound
    // of 2000 has to exceed the whole cure, or healing would stop at full health and the sum would
    // not hold.
    const int left =
        2000 - strengthOf(S003_HEAL, "HP") * card(S003_HEAL)["DUR"].asInt() / card(S003_HEAL)["DT"].asInt();

    cast(kAttacker, S003_HEAL, Vec3(0));
    battle.run(7);
    EXPECT_THAT((std::array{wounds(attacker), wounds(protector), wounds(trader())}), ElementsAre(left, 2000, 2000));
    // The attacker's result must stay as the first cast left it, which shows that the protector's
    // spell mends nobody on the other side.
    cast(kProtector, S003_HEAL, Vec3(0));
    battle.run(7);
    EXPECT_THAT((std::array{wounds(attacker), wounds(protector), wounds(trader())}), ElementsAre(left, left, left));
}

TEST_F(SpellTest, RootHoldsWalkersForItsTimeButNotFlyers) {
    const Troop walker = spawn(kProtector, C001_BIG_CROOD, kClearing), flyer = spawn(kProtector, C006_DODO, kClearing);
    land(flyer);
    cast(kAttacker, S004_ROOT, kClearing);
    // Stopping 0.1 short of the duration catches a root that lets go too early. The next run then
    // reaches 1.9 past the end, time enough for the walker to cover more than 2.
    battle.run(card(S004_ROOT)["DUR"][0].asFloat() - 0.1);
    EXPECT_LT(glm::distance(walker->node().position(), kClearing), 0.2f);
    EXPECT_GT(glm::distance(flyer->node().position(), kClearing), 6);
    battle.run(2);
    EXPECT_GT(glm::distance(walker->node().position(), kClearing), 2);
}

TEST_F(SpellTest, RageQuickensTheWholeAttackCycle) {
    const Troop target = dummy(kProtector, at(0, 3));
    const Troop monkey = spawn(kAttacker, C002_MONKEY, kClearing);
    // The first two hits are thrown away, so the measurement starts exactly on a hit and after any
    // change of speed has taken hold. The next two hits close two full intervals, hence the
    // division by 2.
    const auto cycle = [&] {
        nextHits(target->node(), 2);
        const float start = battle.clock().now();
        nextHits(target->node(), 2);
        return (battle.clock().now() - start) / 2;
    };
    const float calm = cycle();
    const NodeRef rage = cast(kAttacker, S007_RAGE, kClearing);
    // The whole interval shrinks, not just the blow itself: a calm cycle of 1.2 would become 0.8.
    EXPECT_NEAR(cycle(), calm / 1.5f, 0.04);
    EXPECT_EQ(monkey->_moveSpeedMultiple(), 1.5f);
    EXPECT_EQ(target->_attackSpeedMultiple(), 1);

    battle.runUntil([&] { return !rage; });
    EXPECT_NEAR(cycle(), calm, 0.04);
    EXPECT_EQ(monkey->_moveSpeedMultiple(), 1);
}

TEST_F(SpellTest, IllusionCallsWavesOfSmallTroops) {
    const NodeRef illusion = cast(kAttacker, S005_ILLUSION, kClearing);
    const int wave = card(S005_ILLUSION)["CNT"].asInt();
    battle.runUntil([&] { return !troopsOf(kAttacker).empty(); }, 1);
    // Each troop of a wave stands on its own spoke of a ring about the spell, or at its centre when off the ground.
    const Vec3 ahead = illusion->forward();
    std::optional<float> ring;
    std::set<int> spokes;
    for (const Troop& troop : troopsOf(kAttacker)) {
        const Vec3 out = (troop->node().position() - kClearing) * Vec3(1, 0, 1);
        if (glm::length(out) < 0.01f) continue;
        // The first troop off the centre is compared with itself and so sets the ring, and the
        // later ones must match its radius.
        EXPECT_NEAR(glm::length(out), ring.value_or(glm::length(out)), 0.01f);
        ring = glm::length(out);
        // This is the signed angle from the spell's forward direction to the troop, seen in the
        // ground plane. The height was dropped above, so troops still in the air do not distort
        // it.
        const float turn = glm::degrees(std::atan2(ahead.z * out.x - ahead.x * out.z, glm::dot(ahead, out)));
        EXPECT_NEAR(turn, 36 * std::round(turn / 36), 0.5f);
        // Spokes are 36 degrees apart, which makes ten. Rounding gives -5 to 5, and the shift by
        // ten folds equal directions together: -1 becomes 9, and both -5 and 5 become 5.
        EXPECT_TRUE(spokes.insert((static_cast<int>(std::round(turn / 36)) + 10) % 10).second) << "a shared spoke";
    }
    battle.run(1);
    EXPECT_THAT(troopsOf(kAttacker), SizeIs(wave));
    battle.run(9);
    EXPECT_THAT(troopsOf(kAttacker), SizeIs(2 * wave));
    for (const Troop& troop : troopsOf(kAttacker)) {
        EXPECT_THAT(troop->_cardID()._charCardID(),
                    testing::AnyOf(C001_BIG_CROOD, C002_MONKEY, C005_SPEAR_LADY, C006_DODO));
        EXPECT_TRUE(troop->_characterSettings().m_IsSummonCharacter);
    }
}

TEST_F(SpellTest, BadCardDataIsReportedAndTheSpellRemoved) {
    changeCard(S003_HEAL, "DT", 0);
    const NodeRef noPeriod = cast(kProtector, S003_HEAL, kClearing), noRecord = cast(kProtector, S004_ROOT, kClearing);
    // The record goes after the cast but before the next step, so the spell has to cope with a
    // card that vanished under it. The errors are expected in the order of the casts.
    cDataManager::Instance()->m_CardManager.m_CardPropertiesInfoDictionary.erase(S004_ROOT);
    battle.step();
    EXPECT_FALSE(noPeriod || noRecord);
    EXPECT_THAT(logged.takeErrors(), ElementsAre(HasSubstr("s003"), HasSubstr("s004")));
}

}  // namespace
}  // namespace duskwend
