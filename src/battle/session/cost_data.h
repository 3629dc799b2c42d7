#pragma once

#include <map>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace platform::ui {
class Image;
class Slider;
class Text;
}  // namespace platform::ui

namespace duskwend {

class cCardTotalDataManager;

/// One side's means in a battle. Troops cost energy, which refills each second, and more slowly the more the side
/// has on the field. Spells cost nothing but wait their cost in seconds after each cast. Its times are unscaled.
///
/// Only the local player's data is bound to the card bar; unbound, it just keeps the books.
class cAPCostData {
public:
    static constexpr int k_MaxEnergy = 20;
    static constexpr int k_StartEnergy = 15;

    /// Unless it is a bot's, it knows the cards of the deck in play.
    explicit cAPCostData(bool isBotCostSupporter);

    /// Replaces the card tables; the room gives each side its own deck.
    void f_Public_LoadDeck(const cCardTotalDataManager& deck);
    /// Binds the energy bar and the cards of the battle interface, once those have been dealt.
    void f_Public_SetArguments(NodeRef guiGO);

    /// Ends the cool-downs that have run out and draws the others.
    void f_Update();
    void f_Public_Pause() { m_IsPause = true; }
    /// The running cool-downs do not count the `span` seconds of the pause.
    void f_Public_UnPause(float span);

    void f_Public_Spell_FirstCoolDown();
    void f_Public_Spell_CastSpell(CARD_ID cardID);
    bool f_Public_Spell_CanUseSpell(CARD_ID cardID) const;
    /// Casts a spell that is ready or will be within `tolerance` seconds. The time it was early is added to its next
    /// cool-down, so the tolerance can be had only once.
    bool f_Public_Spell_TryCastEarly(CARD_ID cardID, float tolerance);

    void f_Public_Energy_SetEnergyRate(float rate);
    /// Also starts the clock that times the first troop.
    void f_Public_Energy_SetMaxEnergy(int maxEnergy);
    void f_Public_Energy_IncreaseEnergy(float energy);
    void f_Public_Energy_DecreaseEnergy(int energy);
    /// One second's refill, held to the cap and slowed by a crowded field.
    void f_Public_Energy_RefillCapped(int energy);
    /// One second's refill at the end of a battle, when nothing holds it back.
    void f_Public_Energy_RefillFreely(int energy);
    /// Takes a troop card's price and counts it onto the field.
    void f_Public_PayForTroop(CARD_ID cardID, int cost);

    void f_Public_Cost_IncreaseCost(int cost) { m_Cost_Current += cost; }
    void f_Public_Cost_DecreaseCost(int cost) { m_Cost_Current -= cost; }
    /// One member of a group has died; the cost leaves the field with every `groupCount`-th death of that card.
    void f_Public_Cost_DecreaseCost(int cost, CARD_ID cardID, int groupCount);
    void f_Public_Head_IncreaseHead(int heads);
    void f_Public_Head_DecreaseHead(int heads) { m_Head_Current -= heads; }
    /// The heads that one drop of a troop card adds.
    static int f_Public_Head_CountOf(CARD_ID cardID);

    int _energyMax() const { return m_Energy_Max; }
    float _energyRateCurrent() const { return m_Energy_Rate_Current; }
    float _energyCurrent() const { return m_Energy_Current; }
    int _costCurrent() const { return m_Cost_Current; }
    int _headCurrent() const { return m_Head_Current; }
    int _totalHeadCount() const { return m_TotalHeadCount; }
    int _totalEnergyCount() const { return m_TotalEnergyCount; }
    /// Whole seconds from the start to the first payment; -1 before it.
    int _firstTroopTime() const { return m_FirstTroopTime; }

private:
    struct SPELL_CARD_DATA {
        float m_StartCoolDown = 0;
        float m_TotalTime = 0;
        Handle<platform::ui::Image> m_Overlay;
        Handle<platform::ui::Text> m_Text;
        bool m_IsCounting = false;
    };
    struct TROOP_CARD_DATA {
        Handle<platform::ui::Image> m_Image;
        int m_Cost = 0;
    };

    float f_Private_CrowdingFactor() const;
    void f_Private_UI_ShowEnergy();
    static void f_Private_UI_ShowCoolDown(const SPELL_CARD_DATA& spell, float secondsLeft);

    int m_Energy_Max = k_MaxEnergy;
    float m_Energy_Rate_Current = 0;
    float m_Energy_Current = 0;
    int m_Cost_Current = 0;
    int m_Head_Current = 0;
    int m_TotalHeadCount = 0;
    int m_TotalEnergyCount = 0;
    float m_TimeStartGame = 0;
    int m_FirstTroopTime = -1;
    bool m_IsPause = false;

    std::map<CARD_ID, int> m_CardGroupCountDictionary;
    std::map<CARD_ID, SPELL_CARD_DATA> m_SpellCardDictionary;
    std::map<CARD_ID, TROOP_CARD_DATA> m_TroopCardDictionary;

    Handle<platform::ui::Slider> m_Slider;
    Handle<platform::ui::Text> m_EnergyRateText;
    Handle<platform::ui::Text> m_EnergyText;
};

}  // namespace duskwend
