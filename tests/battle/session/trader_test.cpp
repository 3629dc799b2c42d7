/*
 * Checks the trader's walk, its health and what the player sees of both, together with the loading
 * of its path. The trader follows the points of the path from the first to the last and ends in
 * the state that the tests wait for, or dies on the way. Either end leads on to the end panel, at
 * once on arrival but after the fall on death. The camera is followed over the same walk. The path
 * tests build small node trees of their own, or break the map's.
 */
#include "battle/units/character_types.h"
#include "platform/assets/assets.h"
#include "platform/net/message.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/ui/text.h"
#include "shell/main.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using Trader = BattleTest;
using STATE = cTraderController::DETAIL_STATE;

DAMAGE_INFO hit(int damage, CARD_ID source = CHAR_CARD_ID::C001_BIG_CROOD) {
    return {damage, {source, 0}};
}

TEST_F(Trader, WalksThePathCallsOutEachTurnAndCannotBeHurtOnceArrived) {
    battle.start();
    const cTradePathManager& path = battle.screen().m_TradePathManager;
    int turns = 0, strayCalls = 0;
    // Registering twice for the same owner must replace the first callback, or the turns below
    // would count double.
    for (int twice = 0; twice < 2; ++twice)
        battle.trader().f_Public_SetCallbackProtector(battle.screen(), [&] { ++turns; });
    const NodeRef escort = battle.createNode("escort");
    battle.trader().f_Public_SetCallbackProtector(escort->add<Component>(), [&] { ++strayCalls; });
    // A callback ends with its owner, so the stray count has to stay at 0 for the whole walk.
    escort->destroy();

    const float begun = battle.clock().now();
    ASSERT_TRUE(battle.runUntil([&] { return battle.trader()._detailState() == STATE::DONE; }, 150));
    // The trader walks at 0.635 units a second without stopping at the corners; half a second is
    // allowed for error.
    EXPECT_NEAR(battle.clock().now() - begun, path.f_Public_GetDistanceTo(path._lastIndex()) / 0.635f, 0.5f);
    // The first and last points are not turns: a path of five points has the last index 4 and
    // three turns.
    EXPECT_EQ(turns, path._lastIndex() - 1);
    EXPECT_EQ(strayCalls, 0);
    // Past the end there is no next point, so the last one is given again.
    EXPECT_EQ(battle.trader().f_Public_GetNextPointOfTradePath(), path.m_TradePathList.back());

    battle.trader().f_Common_TakeDamage(hit(1'000'000));
    EXPECT_FALSE(battle.trader()._isLostHP());
    EXPECT_TRUE(battle.find("dialog_endgame_win"));
}

TEST_F(Trader, SpellsHurtLessHealsStopAtFullAndDeathIsFinal) {
    battle.start();
    cTraderController& trader = battle.trader();
    const int full = trader._totalHP();
    // Together the two hits of 7 cost 12: the troop's counts in full and the spell's is reduced to
    // 5.
    trader.f_Common_TakeDamage(hit(7, SPELL_CARD_ID::S001_STONE_RAIN));
    trader.f_Common_TakeDamage(hit(7));
    EXPECT_EQ(battle.find("gui_hp_blue_trader/bg/txt_hp")->get<platform::ui::Text>()->text(),
              std::to_string(full - 12));
    // Only 12 points are missing, so 8 of the 20 are lost.
    trader.f_Public_Common_Heal(20);
    EXPECT_EQ(trader._currentHP(), full);

    // One more than is left, yet health must stop at 0. The hit and the heal that follow may not
    // move it: a dead trader is not revived.
    trader.f_Common_TakeDamage(hit(full + 1));
    trader.f_Common_TakeDamage(hit(1));
    trader.f_Public_Common_Heal(20);
    battle.step();
    EXPECT_EQ(trader._currentHP(), 0);
    // The fall plays in slow motion. The clock stops when the panel opens.
    EXPECT_FLOAT_EQ(battle.clock().scale(), 0.3f);
    EXPECT_FALSE(trader.node().find("dummy_alive"));
    EXPECT_FALSE(battle.find("gui_hp_blue_trader"));
    EXPECT_FALSE(battle.find("dialog_endgame_lose")) << "not before it has fallen";
    EXPECT_TRUE(battle.runUntil([&] { return bool(battle.find("dialog_endgame_lose")); }));
    EXPECT_EQ(battle.clock().scale(), 0);
}

TEST_F(Trader, OnlyItsHealthTravels) {
    battle.start();
    // Leaves exactly 300 health, a value that needs two bytes.
    battle.trader().f_Common_TakeDamage(hit(battle.trader()._totalHP() - 300));
    platform::net::Writer initial, update;
    battle.trader().writeState(initial, true);
    EXPECT_TRUE(battle.trader().writeState(update, false));
    // The packed form of 300: F1 (241) opens the two-byte range that starts at 240, and 3C adds
    // 60. The update carries one more byte, 01, in front of the same value.
    EXPECT_THAT(initial.bytes(), testing::ElementsAre(0xF1, 0x3C));
    EXPECT_THAT(update.bytes(), testing::ElementsAre(0x01, 0xF1, 0x3C));
}

TEST_F(Trader, TheCameraKeepsPaceFromThePlayersEndAndStopsWithTheGoalInView) {
    battle.setScreenSize({540, 1170});
    battle.start({.side = JOB_TYPE::ATTACKER});
    const Handle<platform::Camera> camera = battle.find("camera")->get<platform::Camera>();
    EXPECT_NEAR(camera->view().halfSize.y, 25.59f, 0.01f);
    // The attacker looks back down the road from the far end, towards falling z.
    EXPECT_LT(camera->node().forward().z, 0);

    const auto traderHeight = [&] { return camera->worldToScreen(battle.trader().node().position()).y; };
    const float atStart = traderHeight();
    // For 99 s the trader's height on the screen changes by at most one pixel, so the camera moves
    // along with it.
    battle.run(99);
    EXPECT_NEAR(traderHeight(), atStart, 1);
    battle.run(2);
    const Vec3 stoppedAt = camera->node().position();
    battle.run(30);
    EXPECT_EQ(camera->node().position(), stoppedAt);
    // The camera now stands still while the trader walks on towards it, which brings it lower on
    // the screen.
    EXPECT_LT(traderHeight(), atStart - 200);
}

TEST_F(Trader, ThePathGoesByTheNumbersInItsNames) {
    const auto load = [&](std::initializer_list<const char*> names) {
        const NodeRef root = battle.createNode("trade_path");
        // The new node is already counted, so x is 1 for the first name, 2 for the second and so
        // on. The positions thus tell in which order the nodes were made.
        for (const char* name : names) battle.createNode(name, root)->setPosition({root->childCount(), 0, 0});
        cTradePathManager path;
        const bool isLoaded = path.f_Public_LoadTradePath(root);
        // A path that fails to load must log an error, and one that loads must not.
        EXPECT_EQ(logged.takeErrors().empty(), isLoaded);
        return path.m_TradePathList;
    };
    // The numbers decide the order, not the place in the tree: p0 was made third, p1 fourth and p2
    // first. "Post", with a capital, is passed over.
    EXPECT_THAT(load({"p2", "Post", "p0", "p1"}), testing::ElementsAre(Vec3(3, 0, 0), Vec3(4, 0, 0), Vec3(1, 0, 0)));
    // A gap, a number used twice, a name with a small p but no number, or a single point leaves
    // the list empty; a partly read path is never kept.
    EXPECT_THAT(load({"p0", "p1", "p3"}), testing::IsEmpty());
    EXPECT_THAT(load({"p0", "p1", "p1"}), testing::IsEmpty());
    EXPECT_THAT(load({"p0", "p1", "post"}), testing::IsEmpty());
    EXPECT_THAT(load({"p0"}), testing::IsEmpty());
}

TEST_F(Trader, AMapWithABrokenPathLeadsBackToTheMenu) {
    // An empty scene is enough for the change to the menu to find something to load.
    battle.assets().define("scenes/main_menu.json", "{}");
    battle.load();
    // The path is read after loading has returned, so removing a point here is still in time.
    battle.find("trade_path/p3")->destroy();
    EXPECT_TRUE(battle.runUntil([] { return cMain::Instance()->f_Public_GetGameState() == GAME_STATE::MAIN_MENU; }, 1));
    EXPECT_THAT(logged.takeErrors(), testing::ElementsAre(testing::HasSubstr("p3 is missing")));
}

}  // namespace
}  // namespace duskwend
