#pragma once

#include <array>
#include <string>

#include "shell/prelude.h"

namespace duskwend {

/// Which of the rewards for ranks 1 to 6 have been taken.
class cRankRewardDataManager {
public:
    /// A rank without a reward counts as taken.
    bool f_Public_IsAlreadyGetReward(int rankID) const;
    void f_Public_AlreadyGetReward(int rankID);

    std::string f_Public_GetSavingString() const;
    void f_Public_SetSavedString(const Json& node);

private:
    std::array<bool, 8> m_RankRewardAlreadyGetArray{true};
};

}  // namespace duskwend
