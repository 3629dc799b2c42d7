/*
 * Turns the upgrade table into one row per level, counted from 0, and answers price lookups by
 * level and rarity.
 */
#include "data/card_resource_upgrade_manager.h"

#include "data/table_row.h"

namespace duskwend {

void cCardResourceUpgradeManager::f_Parsing(const Json& table) {
    m_ResourceDataList.clear();
    for (const Json& row : table.items()) {
        const auto price = [&row](const char* gold, const char* copies) {
            return CARD_RESOURCE_UPGRADE_DATA{row[gold].asInt(), row[copies].asInt()};
        };
        // The four prices must stay in the numeric order of RARITY_TYPE, because the lookup casts
        // the rarity to an index.
        m_ResourceDataList.push_back({{price("GC", "CC"), price("GR", "CR"), price("GE", "CE"), price("GL", "CL")}});
    }
}

CARD_RESOURCE_UPGRADE_DATA cCardResourceUpgradeManager::f_Public_GetUpgradeData(int level, RARITY_TYPE rarity) const {
    return f_NearestRow(m_ResourceDataList, level).m_ResourceArray.at(static_cast<std::size_t>(rarity));
}

}  // namespace duskwend
