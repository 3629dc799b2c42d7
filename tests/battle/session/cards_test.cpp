/*
 * Plays the card bar through pointer events in a running battle and checks what they lead to:
 * selection, drops, refusals, energy, records, spell markers and chat. The fixture turns a card, a
 * node path or a point in the world into a screen position, pushes events there and steps the
 * battle after each, so a test reads the state the battle has reached by then. A test calls
 * start() before any gesture, and may call it again to begin another battle.
 */
#include "battle/session/battle_context.h"
#include "battle/session/card_bar.h"
#include "battle/units/character_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/decal.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "platform/ui/rect.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using enum CHAR_CARD_ID;
using Kind = platform::InputEvent::Kind;
namespace ui = platform::ui;

constexpr CARD_ID kStoneRain = SPELL_CARD_ID::S001_STONE_RAIN;

class Cards : public BattleTest {
protected:
    void start(const BattleSetup& setup = {}) {
        battle.start(setup);
        battle.run(0.3);
    }

    // Each event gets a step of its own, so a press and its release are never handled in the same
    // step.
    void pointer(Kind kind, Vec2 point) {
        battle.input().push({.kind = kind, .position = point, .text = {}});
        battle.step();
    }
    void tap(Vec2 point) {
        pointer(Kind::PointerDown, point);
        pointer(Kind::PointerUp, point);
        // One more step after the release lets its consequences settle before a test looks at
        // them.
        battle.step();
    }
    // Leaves the pointer down, so that a test can look at the drag under way. The caller ends it
    // with a PointerUp or by other means.
    void hold(Vec2 from, std::initializer_list<Vec2> way) {
        pointer(Kind::PointerDown, from);
        for (const Vec2& point : way) pointer(Kind::PointerMove, point);
    }
    // The release happens at the last point of the way, so the way must not be empty.
    void drag(Vec2 from, std::initializer_list<Vec2> way) {
        hold(from, way);
        pointer(Kind::PointerUp, *std::rbegin(way));
        battle.step();
    }

    NodeRef card(CARD_ID cardID) { return f_CardBar_FindCard(battle.screen().m_GUIGO, cardID); }
    // The position is looked up at every call, because a selected troop card is lifted by 50 and
    // does not stay where it was.
    Vec2 at(CARD_ID cardID) { return ui::tapPoint(card(cardID)).value(); }
    Vec2 at(const char* path) { return ui::tapPoint(battle.find(path)).value(); }
    Vec2 field(Vec3 point) { return battle.find("camera")->get<platform::Camera>()->worldToScreen(point); }
    // Read from the card's background and not from its lift, since a selected spell stays at lift
    // 0.
    bool isSelected(CARD_ID cardID) { return card(cardID)->find("bg_card")->isActive(); }
    float liftOf(CARD_ID cardID) { return ui::Rect::of(*card(cardID)).anchoredPosition().y; }
    // The default suits a battle played as the protector; a test that starts as the attacker has
    // to name its side.
    const std::vector<NodeRef>& troops(JOB_TYPE side = PROTECTOR) {
        return battle.screen().f_Public_GameObject_GetSideList(side);
    }
    cAPCostData& account() { return battle.screen().m_APCostSupporter.m_APCostData_Player; }
    /// Whether the dragged troop and its mark have turned red.
    bool looksRefused() {
        // Green tells red from the normal tint: it is low in red and high in white. Call this
        // during a drag only, as the mark is gone once the card is dropped.
        const bool isAvatarRed = battle.find("gui_drag")->get<ui::Image>()->color().g < 0.5f;
        const bool isMarkRed = battle.find("decal_dummy_card")->get<platform::Decal>()->paint.colour.g < 0.5f;
        EXPECT_EQ(isAvatarRed, isMarkRed);
        return isAvatarRed;
    }

    // The two points swap roles with the side: a protector may drop at nearTrader but not at
    // upTheRoad, an attacker the other way round.
    const Vec3 nearTrader{4, 0, 3};
    const Vec3 upTheRoad{2, 0, 14};
};

TEST_F(Cards, ATapSelectsOneCardAndASecondPutsItBack) {
    start();
    const auto badge = [&](CARD_ID cardID, const char* path) {
        return card(cardID)->find(path)->get<ui::Image>()->sprite()->name;
    };
    EXPECT_EQ(badge(C001_BIG_CROOD, "icon_cost"), "icon_energy");
    EXPECT_EQ(badge(kStoneRain, "icon_spell_cd"), "icon_cooldown");
    EXPECT_FALSE(card(kStoneRain)->find("icon_cost")) << "a spell costs no energy";

    tap(at(C001_BIG_CROOD));
    EXPECT_EQ(liftOf(C001_BIG_CROOD), 50);
    EXPECT_TRUE(battle.find("decal_dummy_trader")->isActive());

    // Choosing another card puts the first one back, and the trader's circle, shown for a troop,
    // goes with it.
    tap(at(kStoneRain));
    EXPECT_FALSE(isSelected(C001_BIG_CROOD));
    EXPECT_EQ(liftOf(C001_BIG_CROOD), 0);
    EXPECT_TRUE(isSelected(kStoneRain));
    EXPECT_EQ(liftOf(kStoneRain), 0);
    EXPECT_FALSE(battle.find("decal_dummy_trader")->isActive());

    tap(at(kStoneRain));
    EXPECT_FALSE(isSelected(kStoneRain));
    // The spot is a legal one, so nothing appears only because no card is selected.
    tap(field(nearTrader));
    EXPECT_THAT(troops(), testing::IsEmpty());

    // Put back by a second tap, a troop card sinks to its place with a bump that catches the eye.
    tap(at(C001_BIG_CROOD));
    tap(at(C001_BIG_CROOD));
    EXPECT_FALSE(isSelected(C001_BIG_CROOD));
    EXPECT_EQ(liftOf(C001_BIG_CROOD), 0);
    EXPECT_EQ(card(C001_BIG_CROOD)->get<platform::Animator>()->stateName(), "put_back");
    battle.run(0.3);
    EXPECT_EQ(card(C001_BIG_CROOD)->localScale(), Vec3(1)) << "and comes to rest";
}

TEST_F(Cards, ADragDropsTheCardWhereItEndsAndTapsDropMore) {
    start();
    hold(at(C001_BIG_CROOD), {field(upTheRoad)});
    EXPECT_TRUE(ui::isVisible(battle.find("gui_drag")));
    EXPECT_LT(glm::distance(battle.find("decal_dummy_card")->position(), upTheRoad), 0.1f);
    EXPECT_TRUE(looksRefused()) << "a protector may not stand so far from the trader";
    // The refusal follows the pointer: the same drag turns from red to allowed as it reaches a
    // legal place.
    pointer(Kind::PointerMove, field(nearTrader));
    EXPECT_FALSE(looksRefused());
    pointer(Kind::PointerUp, field(nearTrader));
    battle.step();

    ASSERT_EQ(troops().size(), 1u);
    EXPECT_LT(glm::distance(troops()[0]->position(), nearTrader), 0.1f);
    EXPECT_FALSE(battle.find("decal_dummy_card"));
    EXPECT_FALSE(ui::isVisible(battle.find("gui_drag")));
    // The card stays selected after its drop, so a bare tap drops a second troop. Two troops at 3
    // each leave 15 - 6 = 9.
    tap(field({-4, 0, 3}));
    EXPECT_EQ(troops().size(), 2u);
    EXPECT_EQ(account()._energyCurrent(), 15 - 2 * 3);
}

TEST_F(Cards, ADragThatEndsInTheBarDropsNothing) {
    start();
    const Vec2 inBar = at(C003_GOLEM);
    // A drag that never leaves the bar counts as a tap, so the first selects the card and the
    // second puts it back. The third crosses the field before it returns, which cancels the drop
    // and leaves the card unselected.
    drag(at(C001_BIG_CROOD), {inBar});
    EXPECT_TRUE(isSelected(C001_BIG_CROOD)) << "an unsteady tap";
    drag(at(C001_BIG_CROOD), {inBar});
    EXPECT_FALSE(isSelected(C001_BIG_CROOD));
    drag(at(C001_BIG_CROOD), {field(nearTrader), inBar});
    EXPECT_FALSE(isSelected(C001_BIG_CROOD)) << "taken back";
    EXPECT_THAT(troops(), testing::IsEmpty());
}

TEST_F(Cards, LeavingTheGameEndsADragWithoutADrop) {
    start();
    hold(at(C001_BIG_CROOD), {field(nearTrader)});
    // No PointerUp is ever sent here. Losing the focus must end the drag by itself, and must not
    // count as a release although the pointer is over a legal place.
    battle.setFocused(false);
    battle.setFocused(true);
    battle.step();
    EXPECT_FALSE(battle.find("decal_dummy_card"));
    EXPECT_THAT(troops(), testing::IsEmpty());
}

TEST_F(Cards, ProtectorsLandNearTheTraderAndAttackersAwayFromIt) {
    for (const JOB_TYPE side : {PROTECTOR, ATTACKER}) {
        start({.side = side});
        tap(at(C002_MONKEY));
        const Vec3 forbidden = side == PROTECTOR ? upTheRoad : nearTrader;
        tap(field(forbidden));
        EXPECT_THAT(troops(side), testing::IsEmpty());
        EXPECT_TRUE(battle.find("sound_cancel_troop")) << "a refused drop says so";
        // A refused drop must not be charged.
        EXPECT_EQ(account()._totalEnergyCount(), 0);

        // And shows where: the spot is marked for a moment, and the circle that bounds the troops flashes.
        const NodeRef mark = battle.find("decal_refused_drop");
        ASSERT_TRUE(mark);
        EXPECT_LT(glm::distance(mark->position(), forbidden), 0.1f);
        // The mark lies in the world and the cross on the screen, so the two are compared in
        // screen units.
        EXPECT_LT(glm::distance(ui::screenBox(*battle.find("effect_2d_refused/dummy/icon")).centre(), field(forbidden)),
                  1)
            << "its cross stands over it";
        EXPECT_EQ(battle.find(side == PROTECTOR ? "decal_dummy_trader" : "decal_dummy_thief")
                      ->get<platform::Animator>()
                      ->stateName(),
                  "flash");
        battle.run(0.65);
        // The reference turns false once its node is gone. The mark must still be there, though
        // faded, after 0.65 seconds and have vanished by 0.95.
        ASSERT_TRUE(mark);
        EXPECT_LT(mark->get<platform::Decal>()->opacity, 0.6f) << "fading";
        battle.run(0.3);
        EXPECT_FALSE(mark) << "gone";
        EXPECT_FALSE(battle.find("effect_2d_refused")) << "and its cross with it";
        // The refusal leaves the card selected, so a tap on a legal spot drops it without choosing
        // it again.
        tap(field(side == PROTECTOR ? nearTrader : upTheRoad));
        EXPECT_EQ(troops(side).size(), 1u);
    }
}

TEST_F(Cards, ARefusedDropIsGoneInItsTimeWhileTheBattleStandsStill) {
    start({.side = ATTACKER});
    // As while the guide waits for a drop.
    battle.clock().setScale(0);
    tap(at(C002_MONKEY));
    tap(field(nearTrader));
    const NodeRef mark = battle.find("decal_refused_drop");
    ASSERT_TRUE(mark);
    const Handle<platform::Animator> zone = battle.find("decal_dummy_thief")->get<platform::Animator>();
    EXPECT_EQ(zone->stateName(), "flash");
    battle.run(0.85);
    EXPECT_FALSE(mark);
    EXPECT_FALSE(battle.find("effect_2d_refused"));
    EXPECT_EQ(zone->stateName(), "rest");
}

TEST_F(Cards, ATroopNeedsItsWholePriceAndAButtonShieldsTheField) {
    start({.side = ATTACKER});
    tap(at(C003_GOLEM));
    // With a card selected, a tap on a button belongs to that button and must not reach the field
    // behind it.
    tap(at("bottom/btn_attack"));
    tap(at("btn_chat"));
    tap(at("btn_emoticon2"));
    EXPECT_THAT(troops(ATTACKER), testing::IsEmpty());

    // Adding the difference sets the energy to 6.9, just short of the price of 7, to show that it
    // is not rounded up. The later top-up to exactly 7 pays for one troop and leaves 0.
    account().f_Public_Energy_IncreaseEnergy(6.9f - account()._energyCurrent());
    tap(field(upTheRoad));
    EXPECT_THAT(troops(ATTACKER), testing::IsEmpty());
    EXPECT_FALSE(battle.find("decal_refused_drop")) << "the place was good; the grey card says what is missing";
    account().f_Public_Energy_IncreaseEnergy(7 - account()._energyCurrent());
    tap(field(upTheRoad));
    EXPECT_EQ(troops(ATTACKER).size(), 1u);
    EXPECT_EQ(account()._energyCurrent(), 0);
}

TEST_F(Cards, NothingIsDroppedThroughADialog) {
    start({.side = ATTACKER});
    // Taken before the dialog opens. The same point takes a troop once the dialog is closed, which
    // proves that the dialog, and not a forbidden place, stopped the first tap.
    const Vec2 belowDialog = field({2, 0, 23});
    tap(at(C002_MONKEY));
    tap(at("btn_exit"));
    battle.run(0.3);
    tap(belowDialog);
    tap(at("btn_close_dialog"));
    EXPECT_EQ(account()._totalEnergyCount(), 0);
    tap(belowDialog);
    EXPECT_EQ(troops(ATTACKER).size(), 1u);
}

TEST_F(Cards, FlyersAppearAloftGroupsInARingAndEachIsRecorded) {
    start();
    drag(at(C006_DODO), {field(nearTrader)});
    drag(at(C014_KONDRILL), {field(nearTrader)});
    // One flyer and a group of three: each member counts as a head and gets a spawn record of its
    // own.
    ASSERT_EQ(troops().size(), 4u);
    EXPECT_EQ(account()._headCurrent(), 4);

    cRecordManager& record = battle.screen().m_RecordManager;
    record.f_Public_Encode_SetInfoHeader(0, 0);
    cRecordReader reader(record.f_Public_Encode_GetStringData());
    // Records come back in the order of the drops, so the flyer is first. It was dropped at height
    // 0 and is recorded at 3.
    EXPECT_NEAR(reader.f_Public_Next().value().m_Cmd_SpawnBytesData.m_Position.y, 3, 0.01f);
    for (int member = 0; member < 3; ++member) {
        // The members stand on a ring of radius 2 around the point of the drop, and none at its
        // centre.
        EXPECT_NEAR(glm::distance(reader.f_Public_Next().value().m_Cmd_SpawnBytesData.m_Position, nearTrader), 2, 0.1f);
    }
    EXPECT_FALSE(reader.f_Public_Next());
}

TEST_F(Cards, ASpellGoesAnywhereButOnlyWhenItIsReady) {
    start();
    // The spell is not ready at the start of a battle, so this drag casts nothing. After 20 more
    // seconds it works, even far up the road, and then has to recharge.
    drag(at(kStoneRain), {field(upTheRoad)});
    EXPECT_FALSE(battle.find("s001_stone_rain"));

    battle.run(20);
    drag(at(kStoneRain), {field({0, 0, 30})});
    EXPECT_EQ(battle.find("s001_stone_rain")->tag(), "PROTECTOR_SPELL");
    EXPECT_FALSE(account().f_Public_Spell_CanUseSpell(kStoneRain));
    EXPECT_EQ(account()._totalEnergyCount(), 0);
}

TEST_F(Cards, ASpellsMarkerShowsItsTrueReach) {
    using enum SPELL_CARD_ID;
    for (const auto& [spell, marker] : {std::pair{S001_STONE_RAIN, "decal_dummy_stonerain"},
                                        {S002_METEOR, "decal_dummy_meteor"},
                                        {S003_HEAL, "decal_dummy_heal"},
                                        {S004_ROOT, "decal_dummy_root"}}) {
        // Each spell gets a new battle with a deck of that one card, so its marker cannot be left
        // over from the spell before.
        start({.deck = {spell}});
        hold(at(spell), {field(upTheRoad)});
        // The marker's radius must equal the card's own RAD value, so a change to the card data
        // has to show in the marker as well.
        EXPECT_EQ(battle.find(marker)->get<platform::Decal>()->radius.x, f_Battle_Card(spell).m_Node["RAD"].asFloat())
            << marker;
        pointer(Kind::PointerUp, field(upTheRoad));
    }
}

TEST_F(Cards, EachSideSpeaksFromItsOwnEndOfTheScreen) {
    start();
    tap(at("btn_chat"));
    tap(at("btn_word_wow"));
    EXPECT_FALSE(battle.find("btn_dummy_chat_board")->isActive());
    // A message relayed for the player's own side is not shown, since the player's screen showed
    // it when it was sent. One from the other side is.
    battle.screen().f_Public_ServerRequest_Chat(EMOTICON_TYPE::C02_EMOTICON2, PROTECTOR);
    battle.screen().f_Public_ServerRequest_Chat(EMOTICON_TYPE::C01_EMOTICON1, ATTACKER);
    battle.run(1);

    // On a screen 960 high, the player's word stays below 480 and the opponent's emoticon stands
    // at 0.89 * 960 = 854.4.
    EXPECT_LT(battle.find("gui_word3/dummy")->position().y, 480);
    EXPECT_NEAR(battle.find("gui_emo1/dummy")->position().y, 0.89f * 960, 1);
    EXPECT_FALSE(battle.find("gui_emo2")) << "the player's own, relayed";
    battle.run(2);
    EXPECT_FALSE(battle.find("gui_emo1"));
}

}  // namespace
}  // namespace duskwend
