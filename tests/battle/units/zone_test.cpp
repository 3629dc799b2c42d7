// Bushes, swamps and the speeds that areas give.

#include "battle/units/arena.h"
#include "platform/render/model.h"

namespace duskwend {
namespace {

using testing::HasSubstr;
using ZoneTest = ArenaTest;

Handle<platform::Model> modelOf(Troop troop) {
    return troop->node().find("model")->get<platform::Model>();
}

bool isBushMarked() {
    return world().find("collider_invisible_zone/decal")->isActive();
}

// Sets the arena up from the attackers' side. A hidden attacker is then drawn in a special
// material and its bush is marked, whereas ZoneTest, watching from the protectors' side, sees
// neither the model nor the mark.
class AmbushTest : public ArenaTest {
protected:
    AmbushTest() : ArenaTest(kAttacker) {}
};

TEST_F(ZoneTest, AHiddenAttackerAndTheProtectorsIgnoreEachOtherUntilStonesFall) {
    const Troop hidden = spawn(kAttacker, C001_BIG_CROOD, kBush, 9);
    const Troop guard = dummy(kProtector, kBush + Vec3(-3, 0, 0));
    // Poison hurts a hidden troop without giving it away. The wounds prove that the spell reached
    // it, so the missing enemies and the disabled model are not due to a cast that fell short.
    cast(kProtector, SPELL_CARD_ID::S006_POISON, kBush);
    battle.run(2);
    EXPECT_GT(wounds(hidden), 0);
    EXPECT_FALSE(hidden->_hasEnemy() || guard->_hasEnemy());
    EXPECT_FALSE(modelOf(hidden)->isEnabled());
    EXPECT_FALSE(isBushMarked());

    // The stones end the hiding, and from then on each side takes the other as its enemy, although
    // neither was moved by the test.
    cast(kProtector, SPELL_CARD_ID::S001_STONE_RAIN, kBush);
    battle.run(0.5);
    EXPECT_TRUE(modelOf(hidden)->isEnabled());
    EXPECT_EQ(hidden->_enemy(), NodeRef(guard->node()));
    EXPECT_EQ(guard->_enemy(), NodeRef(hidden->node()));
}

TEST_F(AmbushTest, OnlyDroppedAttackersHideAndCountForTheQuest) {
    const Troop hidden = spawn(kAttacker, C001_BIG_CROOD, kBush);
    // Each of the others lacks one condition: the first is outside the bush, the second is on the
    // wrong side and the summoned one was not dropped from a card.
    const Troop inTheOpen = spawn(kAttacker, C001_BIG_CROOD, kClearing), protector = spawn(kProtector, C016_EWE, kBush);
    const Troop summoned = f_Unit_Troop(f_Unit_Spawn(C011_MUMMY, kBush, f_Unit_SummonSettings(kAttacker, 0)));
    battle.run(0.2);

    EXPECT_TRUE(hidden->_isInvisible());
    EXPECT_FALSE(inTheOpen->_isInvisible() || protector->_isInvisible() || summoned->_isInvisible());
    EXPECT_THAT(battle.screen().m_APCountingSupporter.f_Public_GetQuestStringOnlyOne("", kAttacker),
                HasSubstr("[9,1]"));
    EXPECT_EQ(modelOf(hidden)->material().name, "blue_invisible");
    EXPECT_TRUE(isBushMarked());

    // The attack order reveals the troops within the call, since no step is run before the checks.
    battle.screen().f_Public_ServerRequest_Attack();
    EXPECT_EQ(modelOf(hidden)->material().name, "blue");
    EXPECT_FALSE(isBushMarked());
}

TEST_F(AmbushTest, TheTraderSpringsItAndNoGuardDistractsTheAmbushers) {
    const Troop walker = spawn(kAttacker, C001_BIG_CROOD, kBush), flyer = spawn(kAttacker, C006_DODO, kBush);
    const Troop gone = spawn(kAttacker, C002_MONKEY, kBush + Vec3(1, 0, 2));
    battle.run(1);
    // This node is destroyed outright instead of dying, so the bush must cope with an occupant
    // that vanishes. The mark is still expected to go out once the others are revealed.
    gone->node().destroy();
    letTraderWalk();
    // The hiding ends by itself as the trader comes near, and the position checked next pins down
    // how far it has walked by then.
    ASSERT_TRUE(battle.runUntil([&] { return !walker->_isInvisible(); }, 60));
    EXPECT_NEAR(trader()->position().z, 25.6, 0.5);
    EXPECT_EQ(flyer->_enemy(), trader());
    EXPECT_FALSE(isBushMarked());

    // The walker is held still with a zero multiple while a protector appears 2 away. In the open
    // a nearer enemy would draw it off, but after an ambush it keeps to the trader.
    walker->f_Public_Common_MoveSpeedArea(true, 0, trader());
    dummy(kProtector, walker->node().position() + Vec3(0, 0, 2));
    battle.run(0.1);
    EXPECT_EQ(walker->_enemy(), trader());
}

TEST_F(ZoneTest, ASwampSlowsWalkersUntilTheyAreOut) {
    const Troop walker = spawn(kProtector, C001_BIG_CROOD, kSwamp), flyer = spawn(kProtector, C006_DODO, kSwamp);
    battle.run(1);
    const Vec3 from = walker->node().position();
    EXPECT_EQ(flyer->_moveSpeedMultiple(), 1);
    battle.run(1);
    // The distance covers just the second run, of length 1, so it equals the slowed speed: a troop
    // with speed 2 would move 0.6.
    EXPECT_NEAR(glm::distance(walker->node().position(), from), 0.3f * walker->_properties().m_MoveSpeed, 0.05);
    EXPECT_TRUE(battle.runUntil([&] { return walker->_moveSpeedMultiple() == 1; }));
}

using SpeedTest = GameTest;

TEST_F(SpeedTest, TheLargestMultiplierWinsAndRemovalsNameTheirEntry) {
    cSpeedSupporter speed;
    const NodeRef root = game.createNode("root"), swamp = game.createNode("swamp");
    // Each new entry returns the next id, starting at 1. With this one alone the multiple is 0,
    // but any larger entry overrides it, so a root does not hold a troop that also stands in a
    // swamp.
    EXPECT_EQ(speed.f_Public_AddSpeed_AOE(root, 0), 1);
    EXPECT_EQ(speed._speedMultiple(), 0);
    EXPECT_EQ(speed.f_Public_AddSpeed_AOE(swamp, 0.3f), 2);
    speed.f_Public_AddSpeed_AOE("MoveSpeedArea7", 1.5f);
    EXPECT_EQ(speed._speedMultiple(), 1.5f);

    speed.f_Public_RemoveSpeed_AOE("MoveSpeedArea7");
    // Of the two entries left, 0 and 0.3, the larger counts again.
    EXPECT_EQ(speed._speedMultiple(), 0.3f);
    EXPECT_EQ(speed.f_Public_RemoveSpeed_AOE(swamp), 2);
    // A removal returns the id of the entry it took out, and 0 when none goes by that name.
    EXPECT_EQ(speed.f_Public_RemoveSpeed_AOE(swamp), 0);
    EXPECT_EQ(speed.f_Public_AddSpeed_AOE(swamp, 0.3f), 4) << "ids are not used again";
}

TEST_F(SpeedTest, TimedEntriesOutliveAreasUntilTheirTimeIsUp) {
    cSpeedSupporter speed;
    // The first argument is the time and the second the multiple: 2 for a time of 1, and 0.5 for a
    // time of 5.
    const int brief = speed.f_Public_AddSpeed_Duration(1, 2), lasting = speed.f_Public_AddSpeed_Duration(5, 0.5f);
    for (const char* name : {"a", "b", "c"}) speed.f_Public_AddSpeed_AOE(name, 3);
    // Three area entries in a row must all go at once. If a single one were passed over, the
    // result would be 3 instead of 2.
    speed.f_Public_RemoveSlowType(SPEED_AFFECT_TYPE::AREA);
    EXPECT_EQ(speed._speedMultiple(), 2);

    game.run(1.1);
    // The brief entry has run out, but this call is what clears it away. The 0.5 that remains is
    // below 1, so the troop now counts as slowed.
    speed.f_Public_RemoveSpeed_CleanSpeedDuration();
    EXPECT_TRUE(speed.f_Public_IsStopped(brief) && speed.f_Public_IsNewSlow());
    speed.f_Public_RemoveSpeed_Duration(lasting);
    // With no entries left the multiple falls back to 1, the normal speed.
    EXPECT_EQ(speed._speedMultiple(), 1);
}

}  // namespace
}  // namespace duskwend
