// duskwend-bench: every budget beside its measurement.

#include <fmt/core.h>

#include <vector>

#include "budget.h"

namespace duskwend::bench {
namespace {

struct Row {
    std::string what;
    std::string measured;
    std::string budget;
    bool isMet;
};

std::vector<Row>& rows() {
    static std::vector<Row> all;
    return all;
}

void add(const std::string& what, double measured, const std::string& unit, std::string budget, bool isMet) {
    rows().push_back({what, fmt::format("{:.4g} {}", measured, unit), std::move(budget), isMet});
}

}  // namespace

void reportAtMost(const std::string& what, double measured, double limit, const std::string& unit) {
    add(what, measured, unit, fmt::format("at most {:g}", limit), measured <= limit);
}

void reportAtLeast(const std::string& what, double measured, double limit, const std::string& unit) {
    add(what, measured, unit, fmt::format("at least {:g}", limit), measured >= limit);
}

void reportBetween(const std::string& what, double measured, double lowest, double highest, const std::string& unit) {
    add(what, measured, unit, fmt::format("{:g} to {:g}", lowest, highest), measured >= lowest && measured <= highest);
}

void report(const std::string& what, double measured, const std::string& unit) {
    add(what, measured, unit, "", true);
}

}  // namespace duskwend::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fmt::print("\n{:<62} {:>18}   {}\n", "", "Measured", "Budget");
    bool allMet = true;
    for (const auto& row : duskwend::bench::rows()) {
        fmt::print("{:<62} {:>18}   {}{}\n", row.what, row.measured, row.budget, row.isMet ? "" : "   MISSED");
        allMet = allMet && row.isMet;
    }
    return allMet ? 0 : 1;
}
