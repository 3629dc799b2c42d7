/*
 * Runs a test's body once for each seed, turns an exception into a test failure so that the counts
 * are still printed, and keeps those counts in one map shared by all tests of the process.
 */
#include "faults/rounds.h"

#include <cstdlib>
#include <map>

#include "support/game_test.h"

namespace duskwend {
namespace {

std::uint64_t fromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::strtoull(text, nullptr, 10) : 1;
}

std::map<std::string, long>& counts() {
    static std::map<std::string, long> all;
    return all;
}

}  // namespace

void forEachSeed(int shortRound, const std::function<void(std::uint64_t seed)>& run) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::uint64_t first = fromEnvironment("FAULTS_SEED");
    // A short round of 3 at scale 2 makes 6 runs, so a first seed of 5 covers 5 to 10.
    const std::uint64_t runs = std::max<std::uint64_t>(fromEnvironment("FAULTS_SCALE") * shortRound, 1);

    for (std::uint64_t seed = first; seed < first + runs && !testing::Test::HasFailure(); ++seed) {
        fmt::print(stderr, "To repeat this run: scripts/faults --seed {} {}.{}\n", seed, test.test_suite_name(),
                   test.name());
        try {
            run(seed);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        tally("runs");
    }
    // The exchange empties the map, so the next test counts from zero.
    for (const auto& [what, count] : std::exchange(counts(), {})) fmt::print(stderr, "count {} {}\n", count, what);
}

void tally(std::string_view what, int count) {
    counts()[std::string(what)] += count;
}

}  // namespace duskwend
