/*
 * Keeps one side's account in a battle: its energy, the cost and heads of its troops on the field,
 * and the cool-downs of its spells. A deck is loaded first; f_Public_SetArguments may then tie the
 * account to the interface, and without that the same sums run with nothing drawn. Refills and
 * payments change the energy and redraw the bar, while f_Update counts the cool-downs down. Time
 * is unscaled, so pauses have to be reported.
 */
#include "battle/session/cost_data.h"

#include "battle/session/battle_context.h"
#include "battle/session/card_bar.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace duskwend {
namespace {

namespace ui = platform::ui;

/// From this cost of troops on the field, the refill slows by their number.
constexpr int k_CrowdedFieldCost = 21;
constexpr int k_HeadsForHalfRefill = 20;
constexpr int k_HeadsForQuarterRefill = 30;
constexpr int k_GroupHeads = 3;

// Unscaled time runs on when the game clock is slowed or stopped, which is why f_Public_UnPause
// has to move the cool-downs by hand.
float f_Now() {
    return world().clock().unscaledNow();
}

/// Cut off after one decimal, which is left out when it is 0: "+1", "+0.5", and "+0.2" for 0.25.
std::string f_RateText(float rate) {
    const int tenths = static_cast<int>(rate * 10);
    return tenths % 10 == 0 ? fmt::format("+{}", tenths / 10) : fmt::format("+{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

// A bot's account starts without cards. Until a deck is loaded, its spells are unknown and count
// as not usable.
cAPCostData::cAPCostData(bool isBotCostSupporter) {
    if (!isBotCostSupporter) f_Public_LoadDeck(f_Battle_Deck());
}

void cAPCostData::f_Public_LoadDeck(const cCardTotalDataManager& deck) {
    m_TroopCardDictionary.clear();
    m_SpellCardDictionary.clear();
    for (const CARD_TOTAL_DATA& entry : deck.f_Public_GetAllCards()) {
        const int cost = f_Battle_Card(entry.m_CardID).m_Cost;
        if (entry.m_CardID._isTroop()) {
            m_TroopCardDictionary[entry.m_CardID].m_Cost = cost;
        } else {
            SPELL_CARD_DATA& spell = m_SpellCardDictionary[entry.m_CardID];
            spell.m_TotalTime = static_cast<float>(cost);
            // Puts the end of the cool-down at time 0: a spell of 30 seconds starts at -30. It is
            // therefore ready from the outset, also for f_Public_Spell_TryCastEarly, which goes by
            // times alone.
            spell.m_StartCoolDown = -spell.m_TotalTime;
        }
    }
}

// Needs the deck loaded and the cards dealt into the bar, since cards are looked up by their names
// there. Loading a deck again would drop the images and texts gathered here.
void cAPCostData::f_Public_SetArguments(NodeRef guiGO) {
    const NodeRef energy = guiGO->find(k_CardBarPath)->find("dummy/gui_cost");
    m_Slider = energy->find("bg/mask/slide")->get<ui::Slider>();
    m_EnergyRateText = energy->find("txt_energy_rate")->get<ui::Text>();
    m_EnergyText = energy->find("txt_energy")->get<ui::Text>();

    for (auto& [cardID, spell] : m_SpellCardDictionary) {
        const NodeRef cardGO = f_CardBar_FindCard(guiGO, cardID);
        if (!cardGO) continue;
        spell.m_Overlay = cardGO->find("card/overlay")->get<ui::Image>();
        spell.m_Text = cardGO->find("card/overlay/txt_time")->get<ui::Text>();
        f_Private_UI_ShowCoolDown(spell, 0);
    }
    for (auto& [cardID, troop] : m_TroopCardDictionary) {
        if (const NodeRef cardGO = f_CardBar_FindCard(guiGO, cardID)) {
            troop.m_Image = cardGO->find("card")->get<ui::Image>();
        }
    }
}

void cAPCostData::f_Update() {
    if (m_IsPause) return;
    for (auto& [cardID, spell] : m_SpellCardDictionary) {
        if (!spell.m_IsCounting) continue;
        const float secondsLeft = spell.m_TotalTime - (f_Now() - spell.m_StartCoolDown);
        // The flag is cleared here and nowhere else in these methods, so
        // f_Public_Spell_CanUseSpell turns true with the first update after the time is up.
        spell.m_IsCounting = secondsLeft > 0;
        f_Private_UI_ShowCoolDown(spell, secondsLeft);
    }
}

void cAPCostData::f_Public_UnPause(float span) {
    m_IsPause = false;
    for (auto& [cardID, spell] : m_SpellCardDictionary) {
        // A spell cast at 100 and paused from 110 to 115 now counts from 105, so it still has the
        // rest that it had when the pause began.
        if (spell.m_IsCounting) spell.m_StartCoolDown += span;
    }
}

void cAPCostData::f_Public_Spell_FirstCoolDown() {
    // Casting changes entries but adds none, so the loop over the same dictionary stays valid.
    for (const auto& [cardID, spell] : m_SpellCardDictionary) f_Public_Spell_CastSpell(cardID);
}

void cAPCostData::f_Public_Spell_CastSpell(CARD_ID cardID) {
    const auto found = m_SpellCardDictionary.find(cardID);
    if (found == m_SpellCardDictionary.end()) return;
    found->second.m_StartCoolDown = f_Now();
    found->second.m_IsCounting = true;
}

bool cAPCostData::f_Public_Spell_CanUseSpell(CARD_ID cardID) const {
    const auto found = m_SpellCardDictionary.find(cardID);
    return found != m_SpellCardDictionary.end() && !found->second.m_IsCounting;
}

// Accepts a cast up to the tolerance before the spell is ready and charges the advance to the next
// one. With 10 seconds of cool-down, ready at 20 and a tolerance of 1.5, a cast at 19 passes; the
// next cool-down still starts at 20, so the spell is ready at 30, not at 29.
bool cAPCostData::f_Public_Spell_TryCastEarly(CARD_ID cardID, float tolerance) {
    const auto found = m_SpellCardDictionary.find(cardID);
    if (found == m_SpellCardDictionary.end()) return false;
    SPELL_CARD_DATA& spell = found->second;
    const float readyAt = spell.m_StartCoolDown + spell.m_TotalTime;
    if (readyAt > f_Now() + tolerance) return false;
    spell.m_StartCoolDown = std::max(readyAt, f_Now());
    spell.m_IsCounting = true;
    return true;
}

void cAPCostData::f_Public_Energy_SetEnergyRate(float rate) {
    if (rate == m_Energy_Rate_Current) return;
    m_Energy_Rate_Current = rate;
    if (m_EnergyRateText) m_EnergyRateText->setText(f_RateText(rate));
}

void cAPCostData::f_Public_Energy_SetMaxEnergy(int maxEnergy) {
    m_Energy_Max = maxEnergy;
    // The time of the first troop is measured from here, so the maximum has to be set when play
    // begins.
    m_TimeStartGame = f_Now();
    f_Private_UI_ShowEnergy();
}

// Adds without a limit; keeping to the maximum is up to the caller, as in
// f_Public_Energy_RefillCapped.
void cAPCostData::f_Public_Energy_IncreaseEnergy(float energy) {
    m_Energy_Current += energy;
    f_Private_UI_ShowEnergy();
}

void cAPCostData::f_Public_Energy_DecreaseEnergy(int energy) {
    m_Energy_Current -= static_cast<float>(energy);
    // A negative value means that nothing has been paid yet. The first payment fixes the time in
    // whole seconds, and later ones leave it alone.
    if (m_FirstTroopTime < 0) m_FirstTroopTime = static_cast<int>(f_Now() - m_TimeStartGame);
    m_TotalEnergyCount += energy;
    f_Private_UI_ShowEnergy();
}

void cAPCostData::f_Public_Energy_RefillCapped(int energy) {
    const float room = static_cast<float>(m_Energy_Max) - m_Energy_Current;
    // With a maximum of 10 and 9.5 in the account, a refill of 1 adds just 0.5, and the displayed
    // rate stays as it was.
    if (static_cast<float>(energy) > room) {
        f_Public_Energy_IncreaseEnergy(room);
        return;
    }
    const float rate = static_cast<float>(energy) * f_Private_CrowdingFactor();
    f_Public_Energy_SetEnergyRate(rate);
    f_Public_Energy_IncreaseEnergy(rate);
}

// Ignores both the maximum and the crowding, and shows the full amount as the rate.
void cAPCostData::f_Public_Energy_RefillFreely(int energy) {
    f_Public_Energy_SetEnergyRate(static_cast<float>(energy));
    f_Public_Energy_IncreaseEnergy(static_cast<float>(energy));
}

// Below a cost of 21 the heads do not matter. From 21 on, 20 heads give half the refill, 25 a
// quarter and 31 a tenth.
float cAPCostData::f_Private_CrowdingFactor() const {
    if (m_Cost_Current < k_CrowdedFieldCost) return 1;
    if (m_Head_Current <= k_HeadsForHalfRefill) return 0.5f;
    return m_Head_Current <= k_HeadsForQuarterRefill ? 0.25f : 0.1f;
}

// Books a troop three ways: the energy is spent for good, while the cost and heads on the field
// are what f_Private_CrowdingFactor judges by.
void cAPCostData::f_Public_PayForTroop(CARD_ID cardID, int cost) {
    f_Public_Energy_DecreaseEnergy(cost);
    f_Public_Cost_IncreaseCost(cost);
    f_Public_Head_IncreaseHead(f_Public_Head_CountOf(cardID));
}

void cAPCostData::f_Public_Cost_DecreaseCost(int cost, CARD_ID cardID, int groupCount) {
    int& deaths = m_CardGroupCountDictionary[cardID];
    // A group was paid for once, so its cost is returned once. With a groupCount of 3 two deaths
    // return nothing, and the third returns the cost and starts the count again. Deaths are
    // counted by card, so two groups of the same card share one count.
    if (++deaths < groupCount) return;
    deaths = 0;
    f_Public_Cost_DecreaseCost(cost);
}

void cAPCostData::f_Public_Head_IncreaseHead(int heads) {
    m_Head_Current += heads;
    // The running total keeps growing, whereas m_Head_Current stands for the field as it is now.
    m_TotalHeadCount += heads;
}

int cAPCostData::f_Public_Head_CountOf(CARD_ID cardID) {
    return cardID == CHAR_CARD_ID::C014_KONDRILL ? k_GroupHeads : 1;
}

void cAPCostData::f_Private_UI_ShowEnergy() {
    if (!m_Slider) return;
    // The fraction is cut off, not rounded: 3.9 shows as 3, which agrees with a card of cost 4
    // still being grey.
    m_EnergyText->setText(std::to_string(static_cast<int>(m_Energy_Current)));
    m_Slider->setValue(m_Energy_Current / static_cast<float>(m_Energy_Max));
    for (const auto& [cardID, troop] : m_TroopCardDictionary) {
        const bool canPay = m_Energy_Current >= static_cast<float>(troop.m_Cost);
        if (troop.m_Image) troop.m_Image->setMaterial(canPay ? ui::Material::Normal : ui::Material::Grey);
    }
}

void cAPCostData::f_Private_UI_ShowCoolDown(const SPELL_CARD_DATA& spell, float secondsLeft) {
    if (!spell.m_Overlay) return;
    const bool isCooling = secondsLeft > 0;
    spell.m_Overlay->setFillAmount(isCooling ? secondsLeft / spell.m_TotalTime : 0);
    // Rounded up, so the last fraction of a second shows as 1, and the text vanishes when the
    // spell is ready.
    spell.m_Text->setText(isCooling ? std::to_string(static_cast<int>(std::ceil(secondsLeft))) : "");
}

}  // namespace duskwend
