// Whole battles on one device, played with the pointer.

#include "battle/session/battle_context.h"
#include "battle/units/character_controller.h"
#include "data/data_manager.h"
#include "shell/language_controller.h"
#include "support/battle_play.h"
#include "support/journey.h"
#include "support/local_master.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using enum CHAR_CARD_ID;

// The limit for waits that see a whole battle or a whole record out.
constexpr double kLongestBattle = 150;

// Goes into the names of pictures and of the parameterised tests, so the two sides must keep
// different names made of letters alone.
std::string nameOf(JOB_TYPE side) {
    return side == ATTACKER ? "attacker" : "protector";
}

// Looked up afresh on each call, because a change of battle replaces the screen. A reference kept
// across changeBattle() would point at the old one, and a call while there is no screen has
// nothing to dereference.
GS_ActionPhase& screen() {
    return *GS_ActionPhase::Instance();
}

// English comes second so that the journey goes on in it; that pass takes no picture.
void pictureInVietnamese(Journey& player, const std::string& name) {
    for (const LANGUAGE language : {LANGUAGE::VIETNAM, LANGUAGE::ENGLISH}) {
        cDataManager::Instance()->set_language(language);
        cLanguageController::Instance()->f_Public_ChangeLanguage();
        if (language == LANGUAGE::VIETNAM) player.picture(name + "_vn", 0.1);
    }
}

// The handle turns null once the old screen is gone. Without that wait, waitForTrader() could be
// satisfied by the trader of the battle being left.
void changeBattle(Journey& player, const BattleSetup& setup) {
    const Handle<GS_ActionPhase> previous = GS_ActionPhase::Instance();
    enterBattle(setup);
    player.waitUntil("the next battle", [&] { return !previous; });
    waitForTrader(player);
}

/// A wave of five from the given side at every fifth way-point of the map that is loaded.
std::string wavesOf(JOB_TYPE side) {
    const std::vector<Vec3>& path = screen().m_TradePathManager.m_TradePathList;
    std::vector<DECODED_DATA> drops;
    // The bound keeps point + 3 inside the path. With 20 way-points the waves are at 3, 8 and 13,
    // since 18 + 3 is past the end; with fewer than 7 there is no wave at all.
    for (std::size_t point = 3; point + 3 < path.size(); point += 5) {
        // Attackers are put three way-points further along than protectors. The five then stand in
        // a row across, at x offsets -4, -2, 0, 2 and 4 from the site.
        const Vec3 site = path[side == ATTACKER ? point + 3 : point];
        float x = -4;
        for (const CARD_ID card : {C009_CHAMPION, C005_SPEAR_LADY, C001_BIG_CROOD, C007_SHAMAN, C004_CHUN_RIDER}) {
            drops.push_back(recordedDrop(path[point], side, card, site + Vec3(x, 0, 1)));
            x += 2;
        }
    }
    return f_Record_Compose({0, screen()._mapIndex()}, drops);
}

// A troop counts when it has an enemy and has also lost health, so one that is merely walking or
// has just met its enemy unhurt does not. Two such attackers and one such protector make a fight.
bool isFightRaging() {
    const auto fighters = [](JOB_TYPE side) {
        return std::ranges::count_if(screen().f_Public_GameObject_GetSideList(side), [](const NodeRef& troop) {
            return troop->get<cCharacterController>()->_hasEnemy() && troop->get<cCharacterController>()->_isLostHP();
        });
    };
    return fighters(ATTACKER) >= 2 && fighters(PROTECTOR) >= 1;
}

// Equality covers side, card and level but neither place nor time, so a playback may differ from
// its battle in those and still match.
struct Drop {
    JOB_TYPE side;
    CARD_LEVEL_DATA card;
    bool operator==(const Drop&) const = default;
};

// Spells are left out, because watchPlayback() sees only the characters on the field and the two
// lists are compared element by element.
std::vector<Drop> troopsIn(const std::string& record) {
    std::vector<Drop> drops;
    for (cRecordReader reader(record); const auto command = reader.f_Public_Next();) {
        const CARD_LEVEL_DATA card = command->m_Cmd_SpawnBytesData.m_CardLevelData;
        if (card.m_CardID._isTroop()) drops.push_back({command->m_JobType, card});
    }
    return drops;
}

/// The troops that the record puts on the field, in order, until it has run out.
std::vector<Drop> watchPlayback(Journey& player) {
    std::vector<Drop> seen;
    int next = 1;
    const auto look = [&] {
        // The number is kept from one look to the next, so each look goes on from the first
        // character not yet seen and none is listed twice. The lookup's null ends the round.
        for (; const NodeRef unit = screen().f_Public_GameObject_GetCharacterFromList(next); ++next) {
            const cCharacterController& troop = *unit->get<cCharacterController>();
            // Characters that are not the bot's are passed over, yet their numbers are still used
            // up. This keeps a live player's own troops out of the list.
            if (troop._characterSettings().m_IsBotCharacter)
                seen.push_back({troop._characterJobType(), troop._cardLevelData()});
        }
        return screen().m_RecordManager._isDecodeDone();
    };
    player.waitUntil("the end of the record", look, kLongestBattle);
    // A last look one frame later takes in troops that reach the field only after the record has
    // been read out.
    player.step();
    look();
    return seen;
}

using Battle = JourneyTest;

TEST_F(Battle, ADebugBattleNeedsNoServer) {
    Journey player({.debugBattle = 0});
    waitForTrader(player);
    EXPECT_EQ(f_Battle_Deck().f_Public_GetTotalCardType(), 7);

    player.press(player.reach("c003"));
    // The pointer stays down while the picture is taken, so the card is shown in mid-drag; the
    // release is what drops it.
    player.moveTo(onScreen({3, 0, 4}));
    player.picture("battle_drag_troop", 0.3);
    player.release();
    player.run(20);
    EXPECT_EQ(screen().f_Public_GameObject_GetSideList(PROTECTOR).size(), 1u);

    player.press(player.reach("s001"));
    player.moveTo(onScreen({0, 0, 22}));
    player.picture("battle_drag_spell", 0.3);
    player.release();

    player.tap("btn_chat");
    player.picture("battle_chat_board");
    pictureInVietnamese(player, "battle_chat_board");
    player.tap("btn_word_wellplayed");
    // Nobody plays the other side here, so its emoticon is replayed straight on the screen to have
    // both sides' chat in one picture.
    screen().f_Public_Replay_Chat(EMOTICON_TYPE::C02_EMOTICON2, ATTACKER);
    player.picture("battle_chat");

    player.waitFor("dummy_endgame_win", kLongestBattle);
    player.picture("battle_debug_win", 2);
    player.tap("btn_back");
    player.waitForState(GAME_STATE::MAIN_MENU);
}

TEST_F(Battle, TheCardBarShowsASelectionAndARefusalOnEveryScreen) {
    for (const Vec2& size : {Vec2{540, 960}, Vec2{480, 1040}}) {
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        Journey player({.debugBattle = 1, .size = size});
        waitForTrader(player);
        player.tap("c001");
        player.picture("battle_card_selected_" + shape, 0.3);
        // A second tap on the selected card puts it back. The pictures catch it first on its way
        // and then at rest.
        player.tap("c001");
        player.picture("battle_card_putting_back_" + shape, 0.05);
        player.picture("battle_card_put_back_" + shape, 0.3);
        EXPECT_FALSE(player.visible("c001/bg_card")) << "put back";

        player.tap("c001");
        player.tapAt(onScreen({2, 0, 14}));
        player.picture("battle_drop_refused_" + shape, 0.15);
        // The card is still selected after a refusal, so tapping the same spot again brings a
        // fresh one for the Vietnamese picture.
        player.tapAt(onScreen({2, 0, 14}));
        pictureInVietnamese(player, "battle_drop_refused_" + shape);
    }

    // An attacker may not stand near the trader: there the red circle flashes.
    Journey player({.debugBattle = 1});
    waitForTrader(player);
    // The debug battle has the player protecting, so a second battle is needed to attack. Its
    // record is empty, which leaves the field without enemy troops.
    changeBattle(player, {.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                          .side = ATTACKER,
                          .map = 1,
                          .record = f_Record_Compose({0, 1}, {})});
    player.tap("c001");
    player.tapAt(onScreen(screen()._traderTransform()->position() + Vec3(2, 0, 1)));
    player.picture("battle_drop_refused_attacker", 0.15);
}

TEST_F(Battle, EveryMapLooksItsBestInMidFightOnEveryScreen) {
    struct Shot {
        int map;
        JOB_TYPE side;
        Vec2 size;
    };
    constexpr Vec2 kUsual{540, 960}, kTall{540, 1170}, kWide{720, 960};
    // Each map is seen once from either side, with the screen shapes spread over the six shots.
    for (const Shot& shot : {Shot{1, PROTECTOR, kUsual},
                             {1, ATTACKER, kTall},
                             {2, ATTACKER, kUsual},
                             {2, PROTECTOR, kWide},
                             {3, PROTECTOR, kUsual},
                             {3, ATTACKER, kWide}}) {
        Journey player({.debugBattle = shot.map, .size = shot.size});
        waitForTrader(player);
        // The debug battle before this has already loaded the same map, which wavesOf() needs, as
        // it reads the path and map index of the current screen.
        changeBattle(player, {.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT,
                              .side = shot.side,
                              .map = shot.map,
                              .record = wavesOf(f_OtherSide(shot.side))});
        playUntil(player, isFightRaging);
        // playUntil() can also return because the battle has ended, so the fight is checked again
        // before the picture.
        ASSERT_TRUE(isFightRaging());
        player.picture(fmt::format("battle_map{}_{}", shot.map, nameOf(shot.side)), 0.3);
    }
}

TEST_F(Battle, TheSameSeedAndInputsGiveTheSameBattle) {
    struct Drag {
        long frame;
        Vec2 from, to;
    };
    const auto frameOf = [](Journey& player) { return player.world().clock().frame(); };
    // The trader's health and every troop's place.
    const auto look = [](std::vector<float>& trace) {
        trace.push_back(screen().m_TraderController->_percentHP());
        for (const JOB_TYPE side : {PROTECTOR, ATTACKER}) {
            for (const NodeRef& troop : screen().f_Public_GameObject_GetSideList(side)) {
                trace.insert(trace.end(), {troop->position().x, troop->position().z});
            }
        }
    };
    // Both runs get a new journey with the same seed, map and record, so the drags are all that
    // could set them apart.
    const auto play = [&](const std::function<void(Journey&)>& moves) {
        Journey player({.debugBattle = 1, .seed = 7});
        waitForTrader(player);
        changeBattle(player, {.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT, .map = 1, .record = wavesOf(ATTACKER)});
        moves(player);
    };

    std::vector<Drag> drags;
    std::vector<long> lookedAt;
    std::vector<float> first, second;
    play([&](Journey& player) {
        const auto noteDrag = [&](Vec2 from, Vec2 to) { drags.push_back({frameOf(player), from, to}); };
        playUntil(
            player,
            [&] {
                // The condition serves as a probe: it notes the frame and the state at every check
                // and returns false, so that play goes on to the end of the battle.
                lookedAt.push_back(frameOf(player));
                look(first);
                return false;
            },
            noteDrag);
    });
    // Two nearly empty traces would be equal without proving anything, so the first run must have
    // had enough drags and samples.
    ASSERT_GT(drags.size(), 3u);
    EXPECT_GT(first.size(), 1000u);

    // The same drags at the same frames, looked at on the same frames.
    play([&](Journey& player) {
        auto drag = drags.begin();
        for (const long frame : lookedAt) {
            // A drag may take several frames itself, so the clock is read again after each move. A
            // drag starts only on its exact frame; were one missed, it and all later ones would
            // stay unplayed and the traces would part.
            while (frameOf(player) < frame) {
                if (drag != drags.end() && drag->frame == frameOf(player)) {
                    player.drag(drag->from, drag->to);
                    ++drag;
                } else {
                    player.step();
                }
            }
            look(second);
        }
    });
    // The floats are compared exactly, with no tolerance, because a repeated battle must not drift
    // at all.
    EXPECT_TRUE(first == second);
}

/// From the main menu into a battle against one of the local master's bots.
class BotBattle : public JourneyTest, public testing::WithParamInterface<JOB_TYPE> {
protected:
    // The members below are ready before this body runs, so the journey can start at once. The
    // cards are chosen before the battle button is tapped, since a search needs a deck.
    BotBattle() {
        player.waitForState(GAME_STATE::MAIN_MENU);
        cCardManager& cards = cDataManager::Instance()->m_CardManager;
        for (const CARD_ID card : {C001_BIG_CROOD, C002_MONKEY})
            cards._selectedCharCards().f_Public_Set_CardDataFromUserCard(card);
        player.tap("btn_battle");
        player.tap(side == ATTACKER ? "btn_thief" : "btn_trade");
        player.waitFor("dummy/title_enemy", 30);
        player.picture("battle_start_" + nameOf(side), 1);
        pictureInVietnamese(player, "battle_start_" + nameOf(side));
        waitForTrader(player);
    }

    void returnToMenu() {
        player.tap("btn_back");
        player.waitForState(GAME_STATE::MAIN_MENU);
    }

    const JOB_TYPE side = GetParam();
    // Declared before the journey that uses it, so the master is built first and outlives the
    // journey.
    LocalMaster master;
    Journey player{master};
};

TEST_P(BotBattle, AStrongDeckWinsAnEggAndItsRecordPlaysBack) {
    // The loop works on copies, so each raised card has to be written back to the deck. At their
    // highest levels the cards should win for either side.
    for (CARD_TOTAL_DATA card : f_Battle_Deck().f_Public_GetAllCards()) {
        card.m_Level = f_Battle_Card(card.m_CardID).m_MaxLevel;
        f_Battle_Deck().f_Public_Set_CardData(card);
    }
    playUntil(player, [] { return onScreen(screen()._traderTransform()->position()).y > 650; });
    player.picture(side == ATTACKER ? "battle_trader_falls" : "battle_village_in_sight", side == ATTACKER ? 2 : 0);
    // A condition that never holds lets the play go on until the battle is over.
    playUntil(player, [] { return false; });
    player.waitFor("rewards/dummy_egg");
    player.picture("battle_win_" + nameOf(side), 2);
    // The same gain is shown in two places, once with a plus sign: a value_rank of 30 needs a
    // txt_value of +30.
    EXPECT_EQ(player.textOf("title/txt_value"), "+" + player.textOf("title/value_rank"));
    returnToMenu();

    const std::string record = cDataManager::Instance()->m_ReplayData.m_StringData;
    std::vector<Drop> recorded = troopsIn(record);
    // Without troops from both sides, the comparisons below would pass while showing little.
    for (const JOB_TYPE each : {PROTECTOR, ATTACKER})
        ASSERT_THAT(recorded, testing::Contains(testing::Field(&Drop::side, each)));

    // A playback need not go as the battle did, so its trader is kept alive to see it out.
    const auto watch = [&] {
        waitForTrader(player);
        cTraderController& trader = *screen().m_TraderController;
        // The trader is looked up for each playback, as each has its own, and is healed by its
        // full health every hundredth of a second.
        trader.every("heal", 0, 0.01f, [&trader] { trader.f_Public_Common_Heal(trader._totalHP()); });
        return watchPlayback(player);
    };
    player.tap("btn_replay");
    EXPECT_EQ(watch(), recorded);

    const Handle<GS_ActionPhase> replay = GS_ActionPhase::Instance();
    // The player now takes the other side against the same record, so only the troops of the side
    // played before come from it. After a battle as attacker, for example, the list is cut down to
    // the attacker's drops.
    enterBattle(
        {.mode = PLAY_IN_MODE::BATTLE_WITH_BOT_ON_CLIENT, .side = f_OtherSide(side), .map = 1, .record = record});
    player.waitUntil("the battle against the record", [&] { return !replay; });
    std::erase_if(recorded, [&](const Drop& drop) { return drop.side != side; });
    EXPECT_EQ(watch(), recorded);
}

TEST_P(BotBattle, OneTroopIsNotEnough) {
    // Play stops as soon as the player has one troop on the field; from then on the test only
    // waits for the defeat.
    playUntil(player, [] { return screen().m_APCostSupporter.m_APCostData_Player._totalHeadCount() > 0; });
    player.waitFor("dummy_endgame_lose", kLongestBattle);
    player.picture("battle_lose_" + nameOf(side), 2);
    pictureInVietnamese(player, "battle_lose_" + nameOf(side));
    returnToMenu();
    // The lost battle must have been counted, and counted once, by the time the menu is back.
    EXPECT_EQ(cDataManager::Instance()->m_UserAccountManager._totalMatches(), 1);
}

// The generator puts the side's name in place of the parameter's index in each test name.
INSTANTIATE_TEST_SUITE_P(AsEachSide, BotBattle, testing::Values(PROTECTOR, ATTACKER),
                         [](const auto& test) { return nameOf(test.param); });

}  // namespace
}  // namespace duskwend
