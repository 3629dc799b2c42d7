/*
 * Tallies quest and achievement progress for both sides of one battle and words it as JSON. Event
 * methods such as f_Public_SpawnCard raise the counters through f_Private_Counter while the battle
 * runs. The string methods do more than read: just before writing they settle what depends on the
 * whole battle, namely the winner and whether a side went without spells. No method clears the
 * tallies, so a second battle needs a new object.
 */
#include "battle/session/counting_supporter.h"

#include <span>

#include "battle/session/battle_context.h"

namespace duskwend {
namespace {

// The highest cost that counts as cheap: a troop of cost 5 raises Q7_USE_COST_5, one of cost 6
// raises Q8_USE_COST_6.
constexpr int k_HighestCheapCost = 5;

// Guards the OnlyOne methods, which answer "[]" for other values. Without it the list choice
// further down would take such a value for the protector.
bool f_IsSide(JOB_TYPE jobType) {
    return jobType == JOB_TYPE::ATTACKER || jobType == JOB_TYPE::PROTECTOR;
}

/// {"aid":"<alias>","<key>":[[0,count],[1,count],...]}
std::string f_SideObject(std::string_view aliasID, std::string_view key, std::span<const int> counters) {
    Json pairs = Json::array();
    // The index is the enum's numeric value, so reordering QUEST_ID or ACHIEVEMENT_ID changes what
    // the text means. Zero counters are written too: two cheap troops show up as [6,2] among ten
    // quest pairs.
    for (std::size_t index = 0; index < counters.size(); ++index) pairs.push(Json::array({index, counters[index]}));
    return Json::object({{"aid", aliasID}, {std::string(key), pairs}}).dump();
}

}  // namespace

using enum QUEST_ID;

cAPCountingSupporter::cAPCountingSupporter() {
    // Taking a side is achieved by the battle itself, so both are set here and no event raises
    // them.
    f_Private_Counter(JOB_TYPE::ATTACKER, Q5_PLAY_AS_ATTACKER) = 1;
    f_Private_Counter(JOB_TYPE::PROTECTOR, Q6_PLAY_AS_PROTECTOR) = 1;
}

void cAPCountingSupporter::f_Public_SpawnCard(JOB_TYPE jobType, CARD_ID cardID) {
    const CARD_PROPERTIES_INFO& card = f_Battle_Card(cardID);
    // The argument's enum type picks the f_Private_Counter overload, so one lambda serves quests
    // and achievements.
    const auto count = [&](auto counter) { ++f_Private_Counter(jobType, counter); };

    // Spells count toward the rarity quests too, whatever those are called.
    if (card.m_Rarity == RARITY_TYPE::COMMON) count(Q1_USE_COMMON_TROOP);
    if (card.m_Rarity == RARITY_TYPE::RARE) count(Q2_USE_RARE_TROOP);

    // Spells leave here and never reach the cost quests: a common spell raises Q1, Q4 and A5, but
    // neither Q7 nor Q8.
    if (!cardID._isTroop()) {
        count(Q4_USE_SPELL);
        count(ACHIEVEMENT_ID::A5_USE_SPELL);
        return;
    }
    count(card.m_Cost <= k_HighestCheapCost ? Q7_USE_COST_5 : Q8_USE_COST_6);
    if (cardID == CHAR_CARD_ID::C001_BIG_CROOD) count(ACHIEVEMENT_ID::A3_PLAY_BIGCROOD);
    if (cardID == CHAR_CARD_ID::C002_MONKEY) count(ACHIEVEMENT_ID::A4_PLAY_MONKEY);
}

void cAPCountingSupporter::f_Public_StoneRainHit3Troop(JOB_TYPE jobType) {
    ++f_Private_Counter(jobType, Q3_USE_STONE_RAIN_HIT_3_TROOP);
}

void cAPCountingSupporter::f_Public_Invisible() {
    ++f_Private_Counter(JOB_TYPE::ATTACKER, Q10_PLACE_TROOP_IN_BUSH);
}

std::string cAPCountingSupporter::f_Public_GetQuestStringOnlyOne(std::string_view aliasID, JOB_TYPE jobType) {
    return fmt::format("[{}]", f_IsSide(jobType) ? f_Private_QuestObject(aliasID, jobType) : "");
}

std::string cAPCountingSupporter::f_Public_GetAchievementStringOnlyOne(std::string_view aliasID, JOB_TYPE winnerJobType,
                                                                       JOB_TYPE jobType) {
    // Has to precede the building of the object, or the win would be missing from the text.
    f_Private_SetWinner(winnerJobType);
    return fmt::format("[{}]", f_IsSide(jobType) ? f_Private_AchievementObject(aliasID, jobType) : "");
}

std::string cAPCountingSupporter::f_Public_GetQuestString(std::string_view attackerAliasID,
                                                          std::string_view protectorAliasID) {
    return fmt::format("[{},{}]", f_Private_QuestObject(attackerAliasID, JOB_TYPE::ATTACKER),
                       f_Private_QuestObject(protectorAliasID, JOB_TYPE::PROTECTOR));
}

std::string cAPCountingSupporter::f_Public_GetAchievementString(std::string_view attackerAliasID,
                                                                std::string_view protectorAliasID,
                                                                JOB_TYPE winnerJobType) {
    f_Private_SetWinner(winnerJobType);
    return fmt::format("[{},{}]", f_Private_AchievementObject(attackerAliasID, JOB_TYPE::ATTACKER),
                       f_Private_AchievementObject(protectorAliasID, JOB_TYPE::PROTECTOR));
}

// Hands out a reference, so callers can add or assign in place. The enum value is the array index;
// TOTAL would lie one past the end.
int& cAPCountingSupporter::f_Private_Counter(JOB_TYPE jobType, QUEST_ID quest) {
    QuestList& list = jobType == JOB_TYPE::ATTACKER ? m_QuestList_Attacker : m_QuestList_Protector;
    return list[static_cast<std::size_t>(quest)];
}

int& cAPCountingSupporter::f_Private_Counter(JOB_TYPE jobType, ACHIEVEMENT_ID achievement) {
    AchievementList& list = jobType == JOB_TYPE::ATTACKER ? m_AchievementList_Attacker : m_AchievementList_Protector;
    return list[static_cast<std::size_t>(achievement)];
}

void cAPCountingSupporter::f_Private_CheckNoUseSpell(JOB_TYPE jobType) {
    // Worked out afresh for each quest text, since a later spell turns the 1 back into 0.
    f_Private_Counter(jobType, Q9_NO_USE_SPELL) = f_Private_Counter(jobType, Q4_USE_SPELL) == 0 ? 1 : 0;
}

void cAPCountingSupporter::f_Private_SetWinner(JOB_TYPE winnerJobType) {
    using enum ACHIEVEMENT_ID;
    // Assigned, not added, so asking for several strings still counts one win.
    f_Private_Counter(winnerJobType, winnerJobType == JOB_TYPE::ATTACKER ? A1_ATTACKER_WIN : A2_PROTECTOR_WIN) = 1;
}

std::string cAPCountingSupporter::f_Private_QuestObject(std::string_view aliasID, JOB_TYPE jobType) {
    f_Private_CheckNoUseSpell(jobType);
    return f_SideObject(aliasID, "quest", jobType == JOB_TYPE::ATTACKER ? m_QuestList_Attacker : m_QuestList_Protector);
}

std::string cAPCountingSupporter::f_Private_AchievementObject(std::string_view aliasID, JOB_TYPE jobType) const {
    return f_SideObject(aliasID, "achiev",
                        jobType == JOB_TYPE::ATTACKER ? m_AchievementList_Attacker : m_AchievementList_Protector);
}

}  // namespace duskwend
