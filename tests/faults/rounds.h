#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// A fault test is a number of runs, each made of nothing but its seed. The environment says which:
//
//     FAULTS_SEED    the first seed; 1 unless set
//     FAULTS_SCALE   how many times the short round to run; 0 is the first seed alone
//
// scripts/faults sets both.
namespace duskwend {

/// Calls `run` with each seed, `shortRound` times in the short round, and stops at the first that fails. Each seed is
/// printed before its run, so that a crash or a hang names it too.
void forEachSeed(int shortRound, const std::function<void(std::uint64_t seed)>& run);

/// Adds to a count that is printed when the round ends.
void tally(std::string_view what, int count = 1);

}  // namespace duskwend
