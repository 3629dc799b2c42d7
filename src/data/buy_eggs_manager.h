#pragma once

#include <array>
#include <vector>

#include "shell/prelude.h"

namespace duskwend {

/// The gem prices of the shop's three eggs.
struct BUY_EGG_DATA {
    /// The rank points from which the next row applies.
    int m_NextRank = 0;
    int m_Gem1 = 0;
    int m_Gem2 = 0;
    int m_Gem3 = 0;

    /// `egg` counts from 0.
    int f_Price(int egg) const { return std::array{m_Gem1, m_Gem2, m_Gem3}.at(egg); }
};

class cBuyEggsManager {
public:
    void f_Public_Parsing(const Json& table);

    BUY_EGG_DATA f_Public_GetBuyEggsData(int rankPoint) const;

private:
    std::vector<BUY_EGG_DATA> m_List;
};

}  // namespace duskwend
