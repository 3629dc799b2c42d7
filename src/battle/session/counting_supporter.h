#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/card_id.h"
#include "shell/battle_types.h"

namespace duskwend {

enum class QUEST_ID {
    Q1_USE_COMMON_TROOP,
    Q2_USE_RARE_TROOP,
    Q3_USE_STONE_RAIN_HIT_3_TROOP,
    Q4_USE_SPELL,
    Q5_PLAY_AS_ATTACKER,
    Q6_PLAY_AS_PROTECTOR,
    Q7_USE_COST_5,
    Q8_USE_COST_6,
    Q9_NO_USE_SPELL,
    Q10_PLACE_TROOP_IN_BUSH,
    TOTAL
};

enum class ACHIEVEMENT_ID { A1_ATTACKER_WIN, A2_PROTECTOR_WIN, A3_PLAY_BIGCROOD, A4_PLAY_MONKEY, A5_USE_SPELL, TOTAL };

/// Counts what each side does in one battle toward daily quests and achievements, and words the
/// counts for the master server, which alone decides what they are worth.
class cAPCountingSupporter {
public:
    cAPCountingSupporter();

    /// A card was dropped and paid for.
    void f_Public_SpawnCard(JOB_TYPE jobType, CARD_ID cardID);
    void f_Public_StoneRainHit3Troop(JOB_TYPE jobType);
    /// An attacker's troop was dropped into a bush and hid there.
    void f_Public_Invisible();

    std::string f_Public_GetQuestStringOnlyOne(std::string_view aliasID, JOB_TYPE jobType);
    std::string f_Public_GetAchievementStringOnlyOne(std::string_view aliasID, JOB_TYPE winnerJobType,
                                                     JOB_TYPE jobType);
    std::string f_Public_GetQuestString(std::string_view attackerAliasID, std::string_view protectorAliasID);
    std::string f_Public_GetAchievementString(std::string_view attackerAliasID, std::string_view protectorAliasID,
                                              JOB_TYPE winnerJobType);

private:
    int& f_Private_Counter(JOB_TYPE jobType, QUEST_ID quest);
    int& f_Private_Counter(JOB_TYPE jobType, ACHIEVEMENT_ID achievement);
    void f_Private_CheckNoUseSpell(JOB_TYPE jobType);
    void f_Private_SetWinner(JOB_TYPE winnerJobType);
    std::string f_Private_QuestObject(std::string_view aliasID, JOB_TYPE jobType);
    std::string f_Private_AchievementObject(std::string_view aliasID, JOB_TYPE jobType) const;

    using QuestList = std::array<int, static_cast<std::size_t>(QUEST_ID::TOTAL)>;
    using AchievementList = std::array<int, static_cast<std::size_t>(ACHIEVEMENT_ID::TOTAL)>;

    QuestList m_QuestList_Attacker{};
    QuestList m_QuestList_Protector{};
    AchievementList m_AchievementList_Attacker{};
    AchievementList m_AchievementList_Protector{};
};

}  // namespace duskwend
