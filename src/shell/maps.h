#pragma once

namespace duskwend {

constexpr int k_FirstMap = 1;
constexpr int k_LastMap = 3;

/// The map of that number, or the first for a number that this version of the game has no map for.
constexpr int f_KnownMap(int number) {
    return number >= k_FirstMap && number <= k_LastMap ? number : k_FirstMap;
}

}  // namespace duskwend
