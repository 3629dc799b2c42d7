/*
 * Finds egg prices by rank points in a table kept in row order.
 */
#include "data/buy_eggs_manager.h"

#include "data/table_row.h"

namespace duskwend {

void cBuyEggsManager::f_Public_Parsing(const Json& table) {
    m_List.clear();
    for (const Json& row : table.items()) {
        m_List.push_back({row["RANK"].asInt(), row["G1"].asInt(), row["G2"].asInt(), row["G3"].asInt()});
    }
}

BUY_EGG_DATA cBuyEggsManager::f_Public_GetBuyEggsData(int rankPoint) const {
    // With next ranks 100 and 200, 150 points give row 1, and 250 give 2, one past the end, which
    // f_NearestRow must settle.
    int row = static_cast<int>(m_List.size());
    while (row > 0 && rankPoint < m_List[row - 1].m_NextRank) --row;
    return f_NearestRow(m_List, row);
}

}  // namespace duskwend
