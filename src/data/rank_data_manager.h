#pragma once

#include <vector>

#include "shell/prelude.h"

namespace duskwend {

class cRankDataManager {
public:
    void f_Public_Parsing(const Json& table);

    /// The number of thresholds reached: 0 for a newcomer.
    int f_Public_CheckRank(int rankPoint) const;

    /// The rank points at which rank 1, 2 and so on begin.
    std::vector<int> m_Rank;
};

}  // namespace duskwend
