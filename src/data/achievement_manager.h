#pragma once

#include <vector>

#include "shell/prelude.h"

namespace duskwend {

/// One stage of an achievement: its reward in gold and gems, and the count to reach.
struct ACHIEVEMENT_DATA {
    int m_Gold = 0;
    int m_Ruby = 0;
    int m_TotalCouting = 0;
};

struct ACHIEVEMENT_DATA_LEVEL {
    std::vector<ACHIEVEMENT_DATA> m_LevelList;
};

class cAchievementManager {
public:
    /// Indexed by achievement id.
    std::vector<ACHIEVEMENT_DATA_LEVEL> m_AchievementList;

    void f_Public_Parsing(const Json& table);
};

}  // namespace duskwend
