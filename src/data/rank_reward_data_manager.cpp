/*
 * Keeps one flag per rank, indexed by the rank number itself, and saves them as an array of ones
 * and zeros.
 */
#include "data/rank_reward_data_manager.h"

#include "data/saved_form.h"

namespace duskwend {
namespace {

constexpr bool f_HasReward(int rankID) {
    return rankID >= 1 && rankID <= 6;
}

}  // namespace

// The range test comes first and keeps the index inside the array.
bool cRankRewardDataManager::f_Public_IsAlreadyGetReward(int rankID) const {
    return !f_HasReward(rankID) || m_RankRewardAlreadyGetArray[rankID];
}

void cRankRewardDataManager::f_Public_AlreadyGetReward(int rankID) {
    if (rankID >= 0 && rankID < std::ssize(m_RankRewardAlreadyGetArray)) m_RankRewardAlreadyGetArray[rankID] = true;
}

std::string cRankRewardDataManager::f_Public_GetSavingString() const {
    return f_SavedArray(m_RankRewardAlreadyGetArray, [](bool isTaken) { return isTaken ? '1' : '0'; });
}

// A shorter saved array leaves the remaining flags as they were; surplus entries are ignored.
void cRankRewardDataManager::f_Public_SetSavedString(const Json& node) {
    for (int rank = 0; rank < std::ssize(m_RankRewardAlreadyGetArray) && rank < node.size(); ++rank) {
        m_RankRewardAlreadyGetArray[rank] = node[rank].asInt() == 1;
    }
}

}  // namespace duskwend
