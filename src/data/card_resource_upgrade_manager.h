#pragma once

#include <array>
#include <vector>

#include "data/card_id.h"
#include "shell/prelude.h"

namespace duskwend {

/// The gold and the copies that one upgrade takes.
struct CARD_RESOURCE_UPGRADE_DATA {
    int m_Gold = 0;
    int m_Card = 0;
};

struct CARD_RESOURCE_UPGRADE_WITH_RARITY {
    /// Indexed by RARITY_TYPE.
    std::array<CARD_RESOURCE_UPGRADE_DATA, 4> m_ResourceArray;
};

class cCardResourceUpgradeManager {
public:
    void f_Parsing(const Json& table);

    /// The price of leaving `level`. Levels beyond the table use its last row.
    CARD_RESOURCE_UPGRADE_DATA f_Public_GetUpgradeData(int level, RARITY_TYPE rarity) const;
    bool f_Public_HasUpgradeData(int level) const { return level >= 0 && level < std::ssize(m_ResourceDataList); }

private:
    std::vector<CARD_RESOURCE_UPGRADE_WITH_RARITY> m_ResourceDataList;
};

}  // namespace duskwend
