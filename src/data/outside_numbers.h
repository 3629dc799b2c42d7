#pragma once

#include <algorithm>

namespace duskwend {

/// Far beyond any amount that a player can have, and small enough for a few to be added up.
constexpr int k_LargestAmount = 100'000'000;

/// For a number from a room, or one that a peer can keep adding to. JSON's reader bounds its own.
constexpr int f_Bounded(int number) {
    return std::clamp(number, -k_LargestAmount, k_LargestAmount);
}

}  // namespace duskwend
