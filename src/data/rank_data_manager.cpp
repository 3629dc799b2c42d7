/*
 * Loads the rank thresholds and turns rank points into a rank.
 */
#include "data/rank_data_manager.h"

namespace duskwend {

void cRankDataManager::f_Public_Parsing(const Json& table) {
    m_Rank.clear();
    for (const Json& threshold : table.items()) m_Rank.push_back(threshold.asInt());
}

// Searches from the top down, so thresholds must ascend: with 100 and 200, 150 points give rank 1.
int cRankDataManager::f_Public_CheckRank(int rankPoint) const {
    int rank = static_cast<int>(m_Rank.size());
    while (rank > 0 && rankPoint < m_Rank[rank - 1]) --rank;
    return rank;
}

}  // namespace duskwend
