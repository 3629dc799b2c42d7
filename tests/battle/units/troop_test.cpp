// What every troop does: set-up, choosing targets, escorting, taking hits and dying.

#include "battle/session/battle_context.h"
#include "battle/units/arena.h"
#include "battle/units/hp_supporter.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "shell/global_settings.h"

namespace duskwend {
namespace {

using testing::ElementsAre;
using TroopTest = ArenaTest;

// The parameter is the number of a character card, turned back into its enumerator inside the
// test.
class EveryTroopTest : public ArenaTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTroopTest, FightsAsItsCardSays) {
    const auto id = static_cast<CHAR_CARD_ID>(GetParam());
    const Json& shown = card(id);
    // Level 2 is passed here, so the per-level lists below are read at index 2. A troop that
    // ignored its level would show up wherever the card's values differ between levels.
    const Troop troop = spawn(kAttacker, id, {0, 0, 7}, 2);
    EXPECT_EQ(troop->_properties().m_CurrentHP, shown["HPLVU"][2].asInt());
    EXPECT_EQ(troop->m_AttackZone == ATTACK_ZONE::GROUND_AND_AIR, shown["AZ"].asInt() != 0);
    EXPECT_EQ(troop->m_AttackType == ATTACK_TYPE::RANGE, shown["AR"].asFloat() > 0);
    EXPECT_EQ(troop->f_Public_Virtual_HasFavorTarget(), shown["FT"].asInt() != 0);
    // Only ranged troops have their attack zone compared with the card, since a zero AR marks a
    // brawler.
    if (troop->m_AttackType == ATTACK_TYPE::RANGE) {
        EXPECT_EQ(troop->node().find("triggers/trigger_attack_zone")->get<platform::CapsuleCollider>()->radius(),
                  shown["AR"].asFloat());
    }
    // These two have other things to do.
    if (id == C007_SHAMAN || id == C016_EWE) return;

    EXPECT_THAT(nextHits(trader(), 1), ElementsAre(shown["DMGLVU"][2].asInt()));
    const float firstHit = battle.clock().now();
    // Two more hits after the first make two whole intervals. With hits at 2.0, 3.5 and 5.0 the
    // result is 3.0 / 2 = 1.5, and the wait before the first hit stays out of it.
    nextHits(trader(), 2);
    EXPECT_NEAR((battle.clock().now() - firstHit) / 2, shown["AS"].asFloat(), 0.06);
}

// The range excludes TOTAL, so each real card gets one test. The member names become part of the
// test names and must therefore be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cards, EveryTroopTest, testing::Range(0, static_cast<int>(CHAR_CARD_ID::TOTAL)),
                         [](const auto& info) { return CARD_ID(info.param, CARD_TYPE::CHAR)._memberName(); });

TEST_F(TroopTest, TakesItsLevelFromTheDeckAndItsHealthFromTheSpawner) {
    // The deck must hold the card before the spawn, because the spawn call names no level and
    // level 4 can only come from here.
    f_Battle_Deck().f_Public_Set_CardData({C002_MONKEY, 4, 1});
    CHARACTER_SETTINGS settings(kAttacker);
    settings.m_CharacterCurrentHP = 33;
    const Troop monkey = f_Unit_Troop(f_Unit_Spawn(C002_MONKEY, kClearing, settings));
    battle.step();

    EXPECT_EQ(monkey->node().name(), "Attacker1");
    EXPECT_EQ(monkey->_cardLevelData(), (CARD_LEVEL_DATA{C002_MONKEY, 4}));
    EXPECT_EQ(monkey->_properties().m_TotalHP, card(C002_MONKEY)["HPLVU"][4].asInt());
    // The health from the settings replaces only the current value. The total still follows the
    // level, so the troop arrives already hurt.
    EXPECT_EQ(monkey->_properties().m_CurrentHP, 33);
}

TEST_F(TroopTest, UsesItsTemplatesNumbersWhileThoseAreBeingTested) {
    cGlobalSettings::Instance()->m_TestingCharacterData = true;
    spawn(kAttacker, C009_CHAMPION, {0, 0, 4}, 5);
    // These numbers are written out because the card table does not apply while the flag is set.
    // The flag has to be set before the spawn, and a change to the template's numbers must be
    // repeated here.
    EXPECT_THAT(nextHits(trader(), 2), ElementsAre(70, 210));
}

TEST_F(TroopTest, ProtectorWalksToTheTraderAndKeepsItsPlaceRoundTheBends) {
    letTraderWalk();
    const Troop guard = spawn(kProtector, C001_BIG_CROOD, {0, 0, -12});
    ASSERT_TRUE(becomes(guard, State::MOVING_TO_PROTECT_TRADER));
    ASSERT_TRUE(becomes(guard, State::PROTECTING_TRADER));

    // The place is kept as an offset from the trader, since both move on. Comparing plain vectors
    // also means that the offset must not turn with the trader at a bend.
    const Vec3 offset = guard->node().position() - trader()->position();
    battle.run(30);
    EXPECT_EQ(guard->_generalState(), State::PROTECTING_TRADER);
    EXPECT_LT(glm::distance(guard->node().position() - trader()->position(), offset), 0.5f);
}

TEST_F(TroopTest, AfterAFightAttackersWaitAndProtectorsReturn) {
    const Troop near = dummy(kProtector, at(0, 3), C002_MONKEY), far = dummy(kProtector, at(0, -4), C002_MONKEY);
    const Troop brawler = spawn(kAttacker, C018_DADA_OH, kClearing, 9);
    land(brawler);
    // The nearer dummy, at 3, is chosen over the one at 4. Killing it during the approach must
    // send the brawler on to the other instead of leaving it with a dead target.
    EXPECT_EQ(brawler->_enemy(), NodeRef(near->node()));

    wound(near, 9999);
    battle.run(0.1);
    EXPECT_EQ(brawler->_enemy(), NodeRef(far->node())) << "its target died on the way";
    ASSERT_TRUE(battle.runUntil([&] { return far->_isDead(); }));
    EXPECT_TRUE(becomes(brawler, State::IDLE));

    const Troop avenger = spawn(kProtector, C018_DADA_OH, brawler->node().position() + Vec3(2, 0, 0), 9);
    // One point of health is left so that the avenger has to strike the last blow itself. Killing
    // the brawler outright would mean that the avenger never reached its attack state.
    wound(brawler, brawler->_properties().m_CurrentHP - 1);
    ASSERT_TRUE(becomes(avenger, State::ATTACKING_2));
    // The limit of 0.6 is part of the check: a protector that first sat out its pause between
    // attacks would be too late.
    EXPECT_TRUE(becomes(avenger, State::MOVING_TO_PROTECT_TRADER, 0.6)) << "without a rest";
}

TEST_F(TroopTest, OnlyANearerEnemyDistractsAWalkingTroop) {
    const Troop walker = spawn(kAttacker, C001_BIG_CROOD, kClearing);
    // A zero multiple filed under the trader's node holds the walker in place, so the distances
    // stay as set: 6 and 7 at first, where 6 wins, and then 4, which takes over.
    walker->f_Public_Common_MoveSpeedArea(true, 0, trader());
    const Troop first = dummy(kProtector, at(0, 6));
    dummy(kProtector, at(0, -7));
    battle.run(0.1);
    EXPECT_EQ(walker->_enemy(), NodeRef(first->node()));

    const Troop nearer = dummy(kProtector, at(4, 0));
    battle.run(0.1);
    EXPECT_EQ(walker->_enemy(), NodeRef(nearer->node()));
}

TEST_F(TroopTest, BrawlersCannotReachFlyersButThrowersCan) {
    const Troop dodo = dummy(kProtector, at(0, 1), C006_DODO);
    const Troop brawler = spawn(kAttacker, C001_BIG_CROOD, kClearing);
    // The flyer is only 1 away, so the brawler stays idle because it cannot reach the air and not
    // because nothing is near.
    battle.run(3);
    EXPECT_EQ(brawler->_generalState(), State::IDLE);

    spawn(kAttacker, C002_MONKEY, at(0, -2));
    EXPECT_THAT(nextHits(dodo->node(), 1), ElementsAre(damageOf(C002_MONKEY)));
}

TEST_F(TroopTest, AHitDrawsAThrowerOffTheTraderButNotABrawler) {
    const Troop thrower = spawn(kAttacker, C005_SPEAR_LADY, {0, 0, 5}, 9);
    const Troop brawler = spawn(kAttacker, C001_BIG_CROOD, {2.2f, 0, 0}, 9);
    battle.run(1);
    const Troop guard = dummy(kProtector, {3, 0, 3});
    for (const Troop& raider : {thrower, brawler}) {
        ASSERT_TRUE(battle.runUntil([&] { return raider->_isTraderAttacking(); }));
        // The blow is dealt by hand for a single point and names the guard's node as its source.
        // Both raiders are already striking the trader, so a change of enemy can only follow from
        // the hit.
        raider->f_Public_Common_TakeDamage({1, guard->_cardLevelData()}, guard->node());
    }
    EXPECT_EQ(thrower->_enemy(), NodeRef(guard->node()));
    EXPECT_EQ(brawler->_enemy(), trader());
}

TEST_F(TroopTest, TheProtectOrderTurnsAGuardOnWhoeverIsAtTheTrader) {
    const Troop decoy = dummy(kAttacker, {0, 0, -12}, C001_BIG_CROOD);
    const Troop raider = spawn(kAttacker, C003_GOLEM, {0, 0, -2.6f}, 9);
    const Troop guard = spawn(kProtector, C005_SPEAR_LADY, {0, 0, -8.5f});
    // Both conditions have to hold at the same moment. The decoy is 3.5 from the guard and the
    // raider 5.9, so without an order the guard stays with the decoy.
    ASSERT_TRUE(battle.runUntil(
        [&] { return raider->_isTraderAttacking() && guard->_generalState() == State::DELAYING_AFTER_ATTACK; }));
    ASSERT_EQ(guard->_enemy(), NodeRef(decoy->node()));

    battle.screen().f_Public_ServerRequest_Protect();
    // No step is run after the order, so the guard must change its enemy within the call itself.
    EXPECT_EQ(guard->_enemy(), NodeRef(raider->node()));
}

TEST_F(TroopTest, HighGroundMakesThreeHitsInTenMiss) {
    const Troop onHill = dummy(kProtector, {-9, 1.5f, 19});
    const Troop below = dummy(kAttacker, {0, 0, 19}, C002_MONKEY),
                beside = dummy(kAttacker, {-9, 1.5f, 22}, C002_MONKEY);
    // Each blow is worth one point, so the wounds equal the number of blows that landed. Healing
    // first starts the count at zero for each source.
    const auto landed = [&](CARD_ID source, Troop owner) {
        onHill->f_Public_Common_Heal(9999);
        for (int i = 0; i < 300; ++i) onHill->f_Public_Common_TakeDamage({1, {source, 0}}, owner->node());
        return wounds(onHill);
    };
    // This is taken after the three troops are placed, so whatever is new at the end comes from
    // the blows alone.
    const UnitList before = topLevelNodes();

    // Seven in ten of 300 is 210. The standard deviation is the root of 300 * 0.7 * 0.3, about
    // 7.9, so a margin of 25 is a little over three of them.
    EXPECT_NEAR(landed(C002_MONKEY, below), 210, 25);
    EXPECT_TRUE(battle.find("effect_2d_miss"));
    // The same attacker at the target's own height lands every blow, so the misses come from the
    // difference in height. The sources listed next land every blow even from below.
    EXPECT_EQ(landed(C002_MONKEY, beside), 300);
    for (const CARD_ID sure :
         {CARD_ID(C004_CHUN_RIDER), CARD_ID(C008_SOUSOU), CARD_ID(SPELL_CARD_ID::S001_STONE_RAIN)}) {
        EXPECT_EQ(landed(sure, below), 300) << sure._name();
    }
    battle.run(2);
    EXPECT_THAT(nodesSince(before), testing::IsEmpty()) << "the words have gone";
}

TEST_F(TroopTest, ADeadTroopFreesItsCostAndIsClearedAway) {
    cAPCostData& account = battle.screen().m_APCostSupporter.f_Public_GetAPCostData(kProtector);
    const UnitList before = topLevelNodes();
    // One payment covers the three troops of the group. Its cost must come back once, with the
    // death of the last of them.
    account.f_Public_PayForTroop(C014_KONDRILL, f_Battle_Card(C014_KONDRILL).m_Cost);
    const std::vector<Troop> group{spawn(kProtector, C014_KONDRILL, at(0, 0)),
                                   spawn(kProtector, C014_KONDRILL, at(2, 0)),
                                   spawn(kProtector, C014_KONDRILL, at(4, 0))};
    // A summoned troop was never paid for, so its death must leave the account alone.
    const Troop summoned = f_Unit_Troop(f_Unit_Spawn(C001_BIG_CROOD, at(6, 0), f_Unit_SummonSettings(kProtector, 0)));
    battle.run(1);

    for (const Troop& troop : {summoned, group[0], group[1]}) wound(troop, troop->_properties().m_CurrentHP);
    EXPECT_EQ(account._costCurrent(), f_Battle_Card(C014_KONDRILL).m_Cost);
    wound(group[2], 9999);
    // Healing a dead troop must not revive it, and the blow after that must not count as a second
    // death, which would give the cost back twice.
    group[2]->f_Public_Common_Heal(50);
    wound(group[2], 1);
    EXPECT_EQ(group[2]->_properties().m_CurrentHP, 0);
    EXPECT_EQ(account._costCurrent(), 0);
    EXPECT_EQ(account._headCurrent(), 0);

    battle.run(1.5);
    EXPECT_THAT(battle.screen().f_Public_GameObject_GetSideList(kProtector), testing::IsEmpty());
    // At this point the dead have left the side's list but their nodes still exist, moved far
    // below the ground. They are destroyed only during the next run.
    EXPECT_EQ(summoned->node().position().y, -100);
    battle.run(3);
    EXPECT_THAT(nodesSince(before), testing::IsEmpty());
}

TEST_F(TroopTest, WearsItsSidesColourAndShowsItsHealthOnceHurt) {
    const Troop own = dummy(kProtector, {4, 0, 0}), enemy = dummy(kAttacker, kClearing);
    const auto materialOf = [](Troop troop) {
        return troop->node().find("model")->get<platform::Model>()->material().name;
    };
    const auto barOf = [](Troop troop) { return troop->node().get<cAPHPSupporter>()->_bar(); };
    // Blue marks the side that is watching, which in this fixture is the protector's. Where the
    // arena is set up for the attacker, as in AmbushTest, attackers are blue instead.
    EXPECT_EQ(materialOf(own), "blue");
    EXPECT_EQ(materialOf(enemy), "red");
    EXPECT_EQ(barOf(own)->name(), "gui_hp_blue");
    EXPECT_EQ(barOf(enemy)->name(), "gui_hp_red");

    const NodeRef bar = barOf(own)->find("bg");
    EXPECT_FALSE(bar->find("mask")->isActive());
    // The quarter is a whole-number division, so the slider may be slightly off 0.75. With a total
    // of 1001 the wound is 250 and the value 0.7502, still within the margin.
    wound(own, own->_properties().m_TotalHP / 4);
    EXPECT_NEAR(bar->find("mask/slide")->get<platform::ui::Slider>()->value(), 0.75, 0.001);
    own->f_Public_Common_Heal(9999);
    EXPECT_EQ(wounds(own), 0);
    // The bar appears at the first wound and stays after a full cure, so its visibility tells that
    // the troop was once hurt, not that it is hurt now.
    EXPECT_TRUE(bar->find("mask")->isActiveInScene());
    EXPECT_EQ(bar->get<platform::ui::Rect>()->size(), Vec2(75, 24));
}

}  // namespace
}  // namespace duskwend
