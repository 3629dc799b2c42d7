#pragma once

#include <string>

namespace duskwend {

/// Today's quest, as the master server reports it. It is not saved.
class cDailyQuestManager {
public:
    /// The quest id while there is no quest, or today's is done.
    static constexpr int k_NoQuest = -1;

    int m_QuestID = k_NoQuest;
    std::string m_QuestDescription;
    int m_QuestActionCountTotal = 0;
    int m_QuestActionCountCurrent = 0;

    void f_Public_SetQuestFromServer(int questID, std::string description, int totalCount, int currentCount) {
        m_QuestID = questID;
        m_QuestDescription = std::move(description);
        m_QuestActionCountTotal = totalCount;
        m_QuestActionCountCurrent = currentCount;
    }

    void f_Public_FinishedTodayQuest() { m_QuestID = k_NoQuest; }
};

}  // namespace duskwend
