/*
 * Groups a flat table of stages into achievements, whose ids follow from row order.
 */
#include "data/achievement_manager.h"

namespace duskwend {

void cAchievementManager::f_Public_Parsing(const Json& table) {
    for (const Json& stage : table.items()) {
        // Levels 0, 1, 0 make two achievements, the first with two stages.
        if (stage["level"].asInt() == 0 || m_AchievementList.empty()) m_AchievementList.emplace_back();
        m_AchievementList.back().m_LevelList.push_back(
            {stage["gold"].asInt(), stage["ruby"].asInt(), stage["num"].asInt()});
    }
}

}  // namespace duskwend
