/*
 * Runs a battle through simulated time and checks what the energy account takes in, along with
 * what the cards and labels show for it. The fixture starts the battle and moves half a second on,
 * so the waits inside a test add up from 0.5 s. Refill rates are measured by emptying the account,
 * running the clock and reading the balance. Labels are read from the scene's nodes, so the
 * account and its display are checked together.
 */
#include "battle/session/card_bar.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum JOB_TYPE;
using enum CHAR_CARD_ID;
namespace ui = platform::ui;

constexpr CARD_ID kStoneRain = SPELL_CARD_ID::S001_STONE_RAIN;  // Waits 20 s.

class Energy : public BattleTest {
protected:
    Energy() {
        battle.start();
        battle.run(0.5);  // Keeps the checks clear of the ticks.
    }

    cAPCostData& account() { return battle.screen().m_APCostSupporter.m_APCostData_Player; }
    void spendAll() { account().f_Public_Energy_IncreaseEnergy(-account()._energyCurrent()); }
    // Empties the account first, so the balance afterwards is the gain itself. As the clock stands
    // half a second off the ticks, a wait of 5 s takes in five of them with none on its edge.
    float gainIn(double seconds) {
        spendAll();
        battle.run(seconds);
        return account()._energyCurrent();
    }
    NodeRef card(CARD_ID cardID) { return f_CardBar_FindCard(battle.screen().m_GUIGO, cardID); }
    std::string shown(const std::string& path) { return battle.find(path)->get<ui::Text>()->text(); }
};

TEST_F(Energy, RefillsFasterEachMinuteAndLosesItsCapInTheThird) {
    EXPECT_EQ(account()._energyCurrent(), 15);
    // Ten more points would make 25, but the balance stops at the cap of 20.
    battle.run(10);
    EXPECT_EQ(account()._energyCurrent(), 20);
    EXPECT_EQ(gainIn(5), 5);

    // The clock is at 15.5 s here and 65.5 s after the wait, inside the second minute, where 5 s
    // bring 10.
    battle.run(50);
    EXPECT_EQ(gainIn(5), 10);
    EXPECT_EQ(shown("gui_cost/txt_energy_rate"), "+2");
    // The balance becomes 10 + 9.5 = 19.5 and the label reads 19, so the fraction is dropped, not
    // rounded up.
    account().f_Public_Energy_IncreaseEnergy(9.5f);
    EXPECT_EQ(shown("gui_cost/txt_energy"), "19");
    battle.run(48);
    EXPECT_EQ(account()._energyCurrent(), 20);

    // This leads from 118.5 s to 121.5 s, into the third minute. Eight seconds at 3 a second give
    // 24, which the old cap of 20 would have cut short.
    battle.run(3);
    EXPECT_EQ(gainIn(8), 24);
}

TEST_F(Energy, ACrowdedFieldSlowsTheRefill) {
    struct Case {
        int fieldCost, heads;
        float gain;
        const char* text;
    };
    // Heads count only once the field's cost is above 20: 40 heads at cost 20 still refill at the
    // full rate. Above that, up to 20 heads halve it, up to 30 quarter it, and 31 bring it down to
    // a tenth. The cases sit on both sides of these limits.
    for (const Case& field : {Case{20, 40, 1, "+1"},
                              {21, 20, 0.5f, "+0.5"},
                              {21, 21, 0.25f, "+0.2"},
                              {21, 30, 0.25f, "+0.2"},
                              {21, 31, 0.1f, "+0.1"}}) {
        // The account takes changes, not totals, so the difference from the current value is
        // passed. That makes a case independent of the one before it.
        account().f_Public_Cost_IncreaseCost(field.fieldCost - account()._costCurrent());
        account().f_Public_Head_IncreaseHead(field.heads - account()._headCurrent());
        EXPECT_EQ(gainIn(1), field.gain) << field.heads;
        EXPECT_EQ(shown("gui_cost/txt_energy_rate"), field.text);
    }
}

TEST_F(Energy, AGroupsCostLeavesTheFieldWithItsLastMember) {
    battle.run(2);
    // Two drops of a three-strong group at 5 energy: six heads, 10 spent. The first troop time is
    // 2 although the clock reads 2.5, as whole seconds are kept.
    for (int drop = 0; drop < 2; ++drop) account().f_Public_PayForTroop(C014_KONDRILL, 5);
    EXPECT_EQ(account()._headCurrent(), 6);
    EXPECT_EQ(account()._totalEnergyCount(), 10);
    EXPECT_EQ(account()._firstTroopTime(), 2);
    // Six deaths, reported one at a time with the group's size of 3. The cost of 5 goes back at
    // the third and the sixth, not at the deaths between.
    for (const int costLeft : {10, 10, 5, 5, 5, 0}) {
        account().f_Public_Cost_DecreaseCost(5, C014_KONDRILL, 3);
        EXPECT_EQ(account()._costCurrent(), costLeft);
    }
}

TEST_F(Energy, CardsTurnGreyWhileTheyCannotBePaid) {
    // With 2 energy the monkey can be paid and the big crood cannot; the third point turns the
    // latter's picture normal again.
    gainIn(2);
    EXPECT_EQ(card(C002_MONKEY)->find("card")->get<ui::Image>()->material(), ui::Material::Normal);
    EXPECT_EQ(card(C001_BIG_CROOD)->find("card")->get<ui::Image>()->material(), ui::Material::Grey);
    battle.run(1);
    EXPECT_EQ(card(C001_BIG_CROOD)->find("card")->get<ui::Image>()->material(), ui::Material::Normal);
}

TEST_F(Energy, SpellsStartCoolingDownAndAPauseDoesNotCount) {
    battle.run(4);
    // At 4.5 s there are 15.5 of the 20 seconds left: the label rounds up to 16 while the overlay
    // is filled by the exact share.
    EXPECT_EQ(shown("s001/card/overlay/txt_time"), "16");
    EXPECT_NEAR(card(kStoneRain)->find("card/overlay")->get<ui::Image>()->fillAmount(), 15.5f / 20, 0.01f);

    battle.screen().f_Public_PauseGame(true);
    EXPECT_EQ(gainIn(30), 0);
    battle.screen().f_Public_PauseGame(false);
    // Resuming twice must do no more than resuming once.
    battle.screen().f_Public_PauseGame(false);

    battle.run(15);
    EXPECT_FALSE(account().f_Public_Spell_CanUseSpell(kStoneRain));
    battle.run(1);
    EXPECT_TRUE(account().f_Public_Spell_CanUseSpell(kStoneRain));
    EXPECT_EQ(shown("s001/card/overlay/txt_time"), "");
    EXPECT_FALSE(account().f_Public_Spell_CanUseSpell(SPELL_CARD_ID::S002_METEOR)) << "it is not in the deck";

    // Play time is now 55.5 s. Had the 30 paused seconds counted, the second minute's double rate
    // would give 6 instead of 3.
    battle.run(35);
    EXPECT_EQ(gainIn(3), 3) << "still the first minute of play";
}

TEST_F(Energy, CastingEarlyGainsTheToleranceOnlyOnce) {
    int casts = 0;
    // Tries fall at 0.5 s, 1.5 s and so on up to 96.5 s. A cast 2 s early passes at 18.5 s, yet
    // the next wait still runs from 20 s, so the others pass at 38.5, 58.5 and 78.5. Were the
    // tolerance gained each time, casts at 18.5, 36.5, 54.5, 72.5 and 90.5 would make five.
    for (int second = 0; second < 97; ++second) {
        casts += account().f_Public_Spell_TryCastEarly(kStoneRain, 2);
        battle.run(1);
    }
    EXPECT_EQ(casts, 4);
}

TEST_F(Energy, TheCountersAreWordedForTheMasterServer) {
    cAPCountingSupporter counters;
    for (const CARD_ID drop : {C001_BIG_CROOD, C001_BIG_CROOD, C002_MONKEY})
        counters.f_Public_SpawnCard(ATTACKER, drop);
    counters.f_Public_Invisible();
    counters.f_Public_SpawnCard(PROTECTOR, C003_GOLEM);
    counters.f_Public_SpawnCard(PROTECTOR, kStoneRain);
    counters.f_Public_SpawnCard(PROTECTOR, SPELL_CARD_ID::S004_ROOT);
    counters.f_Public_StoneRainHit3Troop(PROTECTOR);

    // The quote inside the first id has to come out escaped, or the JSON would break. Counters
    // that stayed at 0 are written as well.
    EXPECT_EQ(counters.f_Public_GetQuestString("a\"1", "p"),
              R"([{"aid":"a\"1","quest":[[0,3],[1,0],[2,0],[3,0],[4,1],[5,0],[6,3],[7,0],[8,1],[9,1]]},)"
              R"({"aid":"p","quest":[[0,1],[1,1],[2,1],[3,2],[4,0],[5,1],[6,0],[7,1],[8,0],[9,0]]}])");
    EXPECT_EQ(
        counters.f_Public_GetAchievementString("a", "p", PROTECTOR),
        R"([{"aid":"a","achiev":[[0,0],[1,0],[2,2],[3,1],[4,0]]},{"aid":"p","achiev":[[0,0],[1,1],[2,0],[3,0],[4,2]]}])");
    // A fresh supporter still gives the full list, with the win as its one entry that is not 0.
    EXPECT_EQ(cAPCountingSupporter().f_Public_GetAchievementStringOnlyOne("a", ATTACKER, ATTACKER),
              R"([{"aid":"a","achiev":[[0,1],[1,0],[2,0],[3,0],[4,0]]}])");
}

}  // namespace
}  // namespace duskwend
