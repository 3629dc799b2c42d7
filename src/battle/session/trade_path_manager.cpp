/*
 * Turns the numbered children of a map node into an ordered list of way-points and measures
 * lengths along it. The points gather in a sorted map and reach the list only after all checks
 * have passed.
 */
#include "battle/session/trade_path_manager.h"

#include <map>

#include "platform/core/parse_number.h"

namespace duskwend {
namespace {

bool f_Refuse(std::string_view problem) {
    log::error("The trade path is unusable: {}", problem);
    return false;
}

}  // namespace

bool cTradePathManager::f_Public_LoadTradePath(NodeRef tradePathGO) {
    m_TradePathGO = tradePathGO;
    if (!tradePathGO) return f_Refuse("the map has none");

    std::map<int, Vec3> points;
    for (const NodeRef& child : tradePathGO->children()) {
        const std::string_view name = child->name();
        // Other children are ignored, but one that starts with p and has no number after it
        // refuses the whole path.
        if (!name.starts_with('p')) continue;
        const std::optional<int> number = platform::parseNumber<int>(name.substr(1));
        if (!number) return f_Refuse(fmt::format("\"{}\" is not a way-point's name", name));
        if (!points.emplace(*number, child->position()).second) return f_Refuse(fmt::format("{} occurs twice", name));
    }

    const int count = static_cast<int>(points.size());
    if (count < 2) return f_Refuse("it needs a start and an end");
    // Keys are unique, so finding 0 to count - 1 proves there are no others: p0, p1 and p3 make a
    // count of 3 and fail at 2.
    for (int number = 0; number < count; ++number) {
        if (!points.contains(number)) return f_Refuse(fmt::format("p{} is missing", number));
    }
    for (const auto& [number, position] : points) m_TradePathList.push_back(position);
    return true;
}

float cTradePathManager::f_Public_GetDistanceTo(int index) const {
    float distance = 0;
    // An index past the end gives the whole length, and 0 or less gives 0.
    for (int point = 1; point <= std::min(index, _lastIndex()); ++point) {
        distance += glm::distance(m_TradePathList[point - 1], m_TradePathList[point]);
    }
    return distance;
}

}  // namespace duskwend
