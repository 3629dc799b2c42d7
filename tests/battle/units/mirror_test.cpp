// What a client shows of the room's troops and spells. Two battles are joined over loopback, without the players and
// the rest of a match.

#include <thread>

#include "battle/units/arena.h"
#include "battle/units/hp_supporter.h"
#include "battle/units/spells/spell_base.h"
#include "data/data_manager.h"
#include "platform/assets/assets.h"
#include "platform/net/manager.h"
#include "platform/scene/component_types.h"

namespace duskwend {
namespace {

using platform::net::Manager;

// The inherited battle plays the room and `client` its guest, both in one process and on one
// thread. Only one world is current at a time, so code that touches a peer has to make that peer
// current first.
class MirrorTest : public ArenaTest {
protected:
    MirrorTest() {
        client.start();
        client.trader().m_MoveSpeed = 0;
        const Handle<Manager> guest = goOnline(client);
        // goOnline leaves its peer current, so the room is current when its server starts, and the
        // client is made current again before it connects. The room's port is read only after the
        // server has started.
        host = goOnline(battle);
        EXPECT_TRUE(host->startServer());
        client.makeCurrent();
        guest->setPort(host->port());
        guest->startClient();
        // The player node appears in the client once the connection is up, so spawning is possible
        // from here on.
        EXPECT_TRUE(runUntil([&] { return bool(client.find("nobody")); }));
    }

    // Gives a peer its network manager and the same two templates on both ends. A card that a test
    // wants to send has to be in the spawnable list here.
    static Handle<Manager> goOnline(TestBattle& peer) {
        peer.makeCurrent();
        cDataManager::Instance()->set_playingMode(PLAY_IN_MODE::BATTLE_ON_GAME_SERVER);
        peer.componentTypes().add<Manager>();
        peer.assets().define("templates/nobody.json", R"({"Identity": {}})");
        peer.assets().define("templates/line.json", R"({"Manager": {"address": "127.0.0.1", "player": "nobody",
            "spawnable": ["c001_big_crood", "c009_champion", "c013_captain_turtle", "c016_ewe", "s004_root", "s007_rage"]}})");
        return peer.instantiate("line")->get<Manager>();
    }

    /// The room's world is the current one afterwards.
    bool runUntil(const std::function<bool()>& condition, double seconds = 10) {
        // Counts 60 frames to a second, so ten seconds are at most 600 steps of each battle. The
        // room steps last and so stays current while the condition is looked at.
        for (int frame = 0; frame < seconds * 60 && !condition(); ++frame) {
            client.step();
            battle.step();
            // The battles run on simulated time but the loopback needs real time, so each frame
            // leaves it a moment to deliver.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more, because the loop may also have ended for lack of frames.
        return condition();
    }
    void run(double seconds) {
        runUntil([] { return false; }, seconds);
    }

    struct Pair {
        Troop real, mirror;
    };
    // The settings are made before the spawn, so the mirror has its side and level from its first
    // message. The mirror is looked up by node name, so use one troop of a card at a time, or the
    // wrong one may be found.
    Pair spawnOnline(JOB_TYPE side, CHAR_CARD_ID card, Vec3 position, int level = 0) {
        const Troop real = f_Unit_Troop(host->instantiateSpawnable(CARD_ID(card)._name(), position));
        CHARACTER_SETTINGS settings(side);
        settings.m_CharacterLevel = level;
        real->f_Public_Set_CharacterSettings(settings);
        host->spawn(real->node());
        // Waits for both ends: the real troop must have its index and the client must have built
        // its node.
        EXPECT_TRUE(runUntil([&] { return real->_charIndex() > 0 && client.find(real->node().name()); }));
        return {real, f_Unit_Troop(client.find(real->node().name()))};
    }
    // Switches worlds only for the lookup and then back, so callers can go on with the room. The
    // reference still points to the client's own account.
    cAPCostData& clientsAccount(JOB_TYPE side) {
        client.makeCurrent();
        cAPCostData& account = client.screen().m_APCostSupporter.f_Public_GetAPCostData(side);
        battle.makeCurrent();
        return account;
    }

    TestBattle client;
    Handle<Manager> host;
};

TEST_F(MirrorTest, FollowsADuelToTheDeath) {
    // Books a cost of 3 for the crood on the client before it exists. Its mirrored death must
    // bring the account back to 0.
    clientsAccount(kProtector).f_Public_PayForTroop(C001_BIG_CROOD, 3);
    const Pair champion = spawnOnline(kAttacker, C009_CHAMPION, at(0, 3), 4);
    const Pair crood = spawnOnline(kProtector, C001_BIG_CROOD, at(2, -3));
    EXPECT_EQ(champion.mirror->_cardLevelData(), (CARD_LEVEL_DATA{C009_CHAMPION, 4}));
    EXPECT_FALSE(champion.real->node().get<cAPHPSupporter>()->_bar()) << "the room shows nothing";

    ASSERT_TRUE(runUntil([&] { return wounds(crood.mirror) > 0; }));
    EXPECT_EQ(wounds(crood.mirror), wounds(crood.real));
    EXPECT_LT(glm::distance(crood.mirror->node().position(), crood.real->node().position()), 0.1f);
    // Far more than the champion has, yet the mirror must survive, since its health comes from the
    // room.
    wound(champion.mirror, 9999);
    EXPECT_FALSE(champion.mirror->_isDead()) << "only the room deals damage";

    EXPECT_TRUE(runUntil([&] { return bool(client.find("effect_2d_critical")); }));
    ASSERT_TRUE(runUntil([&] { return crood.mirror->_generalState() == State::DEAD; }));
    EXPECT_EQ(clientsAccount(kProtector)._costCurrent(), 0);
    // The handle turns false once the mirror's node is gone, so the corpse is cleared away on the
    // client too.
    EXPECT_TRUE(runUntil([&] { return !crood.mirror; }));
    EXPECT_EQ(champion.mirror->_generalState(), State::IDLE);
    EXPECT_EQ(wounds(champion.mirror), wounds(champion.real));
}

TEST_F(MirrorTest, IsHeldByTheRoomsRootAndLetGoWithIt) {
    const Pair walker = spawnOnline(kProtector, C001_BIG_CROOD, kClearing);
    const NodeRef root = host->instantiateSpawnable("s004", kClearing);
    // Cast before it is spawned, so the client receives the spell with its side already set, which
    // the tag below shows.
    root->get<cSpellBase>()->f_Public_Cast(kAttacker, {SPELL_CARD_ID::S004_ROOT, 0});
    host->spawn(root);

    // At 2.5 seconds the root must hold the mirror at a factor of 0. Three seconds later the
    // mirror must have walked more than 3 and be within 0.5 of the real troop, so it did not stay
    // behind.
    run(2.5);
    EXPECT_EQ(client.find("s004_root")->tag(), "ATTACKER_SPELL");
    EXPECT_EQ(walker.mirror->_moveSpeedMultiple(), 0);
    run(3);
    EXPECT_GT(glm::distance(walker.mirror->node().position(), kClearing), 3);
    EXPECT_LT(glm::distance(walker.mirror->node().position(), walker.real->node().position()), 0.5f);
}

TEST_F(MirrorTest, CalmsDownEvenIfTheRoomsRageIsRemovedBeforeItsOwnEnds) {
    const Pair idler = spawnOnline(kAttacker, C001_BIG_CROOD, kClearing);
    const NodeRef rage = host->instantiateSpawnable("s007", kClearing);
    rage->get<cSpellBase>()->f_Public_Cast(kAttacker, {SPELL_CARD_ID::S007_RAGE, 0});
    host->spawn(rage);
    run(2);
    EXPECT_GT(idler.mirror->_moveSpeedMultiple(), 1);

    // Removes the spell while its effect is still on. The mirror must be back at exactly 1 when
    // the node disappears, without waiting for the spell's normal end.
    rage->destroy();
    ASSERT_TRUE(runUntil([&] { return !client.find("s007_rage"); }));
    EXPECT_EQ(idler.mirror->_moveSpeedMultiple(), 1);
}

// Sends a summoned champion, a plain crood and a rage, in this order. The client's record must
// hold the last two, in the order in which they came, and leave the champion out.
TEST_F(MirrorTest, IsRecordedUnlessItWasSummoned) {
    const NodeRef summoned = host->instantiateSpawnable("c009", at(20, 0));
    f_Unit_Troop(summoned)->f_Public_Set_CharacterSettings(f_Unit_SummonSettings(kAttacker, 0));
    host->spawn(summoned);
    spawnOnline(kAttacker, C001_BIG_CROOD, kClearing);
    const NodeRef rage = host->instantiateSpawnable("s007", at(0, 5));
    rage->get<cSpellBase>()->f_Public_Cast(kProtector, {SPELL_CARD_ID::S007_RAGE, 0});
    host->spawn(rage);
    ASSERT_TRUE(runUntil([&] { return bool(client.find("s007_rage")); }));

    client.makeCurrent();
    cRecordManager& recorder = client.screen().m_RecordManager;
    recorder.f_Public_Encode_SetInfoHeader(0, 0);
    using Drop = std::pair<std::string, JOB_TYPE>;
    std::vector<Drop> drops;
    // Reads the record back through its own decoder until that has no more drops, so writing and
    // reading are checked together.
    for (cRecordReader record(recorder.f_Public_Encode_GetStringData()); const auto drop = record.f_Public_Next();)
        drops.emplace_back(drop->m_Cmd_SpawnBytesData.m_CardLevelData.m_CardID._name(), drop->m_JobType);
    EXPECT_THAT(drops, testing::ElementsAre(Drop{"c001", kAttacker}, Drop{"s007", kProtector}));
}

TEST_F(MirrorTest, GoesThroughEveryStateOfACharge) {
    const Pair turtle = spawnOnline(kAttacker, C013_CAPTAIN_TURTLE, kClearing);
    spawnOnline(kProtector, C016_EWE, at(0, -7), 9);
    // The waits come one after another, so the order counts: the mirror has three seconds to reach
    // each state after the one before. State 16 is the charge itself, and 14 comes after it in
    // spite of its lower number.
    for (const short state : {15, 16, 14, static_cast<int>(State::DELAYING_AFTER_ATTACK)}) {
        EXPECT_TRUE(runUntil([&] { return turtle.mirror->f_Public_Virtual_GetState() == state; }, 3)) << state;
    }
}

}  // namespace
}  // namespace duskwend
