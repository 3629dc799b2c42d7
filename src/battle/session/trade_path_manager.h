#pragma once

#include <vector>

#include "shell/prelude.h"

namespace duskwend {

/// The way-points that the trader walks, taken from the children "p0", "p1", ... of a map's "trade_path".
class cTradePathManager {
public:
    /// False, with an error in the log and the list left as it was, unless the children number at least two
    /// way-points from 0 without gaps or repeats.
    bool f_Public_LoadTradePath(NodeRef tradePathGO);

    /// The length of the path from its start to a way-point.
    float f_Public_GetDistanceTo(int index) const;
    int _lastIndex() const { return static_cast<int>(m_TradePathList.size()) - 1; }

    std::vector<Vec3> m_TradePathList;
    NodeRef m_TradePathGO;
};

}  // namespace duskwend
