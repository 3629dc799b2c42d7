#pragma once

#include <algorithm>
#include <vector>

namespace duskwend {

/// The table's row at `index`, or the nearest one: the master server may know more levels than this build does.
/// An empty table gives a row of zeros.
template <class Row>
Row f_NearestRow(const std::vector<Row>& table, int index) {
    return table.empty() ? Row{} : table[std::clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

}  // namespace duskwend
