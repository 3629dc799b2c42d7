#pragma once

#include <optional>
#include <string_view>

namespace master {

/// The trade side escorts the trader; the thief side ambushes it.
enum class Side { Trade, Thief };

constexpr Side opposite(Side side) {
    return side == Side::Trade ? Side::Thief : Side::Trade;
}

constexpr std::string_view nameOf(Side side) {
    return side == Side::Trade ? "trade" : "thief";
}

constexpr std::optional<Side> sideNamed(std::string_view name) {
    if (name == nameOf(Side::Trade)) return Side::Trade;
    if (name == nameOf(Side::Thief)) return Side::Thief;
    return std::nullopt;
}

}  // namespace master
