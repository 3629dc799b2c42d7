// duskwend-bench: every budget beside its measurement. It exits with 1 when one is missed.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "budget.h"
#include "platform/core/log.h"

namespace duskwend::bench {
namespace {

// Each measurement's process changes its own copy, which reaches the parent only through the exit
// status.
bool anyMissed = false;

void printRow(std::string_view what, std::string_view measured, std::string_view budget, bool isMet) {
    fmt::print("{:<70} {:>16}   {}{}\n", what, measured, budget, isMet ? "" : "   MISSED");
    std::fflush(stdout);
    anyMissed = anyMissed || !isMet;
}

void add(const std::string& what, double measured, const std::string& unit, const std::string& budget, bool isMet) {
    // Whole numbers and those from 100 up get no decimals, those from 10 up one, the rest two:
    // 12.34 prints as 12.3 and 0.456 as 0.46.
    const int decimals = measured == static_cast<int>(measured) || measured >= 100 ? 0 : measured >= 10 ? 1 : 2;
    printRow("  " + what, fmt::format("{:.{}f} {:<8}", measured, decimals, unit), budget, isMet);
}

// An exception is logged as an error too, so it ends up as a missed row like any other error line,
// below the figures entered before it.
void measureHere(void (*measure)()) {
    platform::log::Capture logged;
    try {
        measure();
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
    }
    for (const std::string& line : logged.take(platform::log::Level::Error))
        printRow("  " + line, "", "no error", false);
}

/// The library only chooses and runs the measurements: how long each took as a whole says nothing.
class SilentReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>&) override {}
};

}  // namespace

void reportAtMost(const std::string& what, double measured, double limit, const std::string& unit) {
    add(what, measured, unit, fmt::format("at most {:g}", limit), measured <= limit);
}

void reportAtLeast(const std::string& what, double measured, double limit, const std::string& unit) {
    add(what, measured, unit, fmt::format("at least {:g}", limit), measured >= limit);
}

void reportBetween(const std::string& what, double measured, double lowest, double highest, const std::string& unit) {
    // Both ends count as met. A measurement that is not a number fails the comparisons, and so is
    // missed.
    add(what, measured, unit, fmt::format("{:g} to {:g}", lowest, highest), measured >= lowest && measured <= highest);
}

void report(const std::string& what, double measured, const std::string& unit) {
    add(what, measured, unit, "", true);
}

void measureApart(const char* name, void (*measure)()) {
    fmt::print("{}\n", name);
    // Without this, the child would inherit the unwritten text in its copy of the buffer and print
    // it a second time.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        measureHere(measure);
        // Ends the child here, so that it never returns to the library and runs the remaining
        // measurements as well.
        std::exit(anyMissed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // A child that exits with a failure has already printed its missed rows, so only a failed fork
    // or wait, or an end by a signal, gets this row.
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) printRow("  It crashed", "", "", false);
    anyMissed = anyMissed || status != 0;
}

}  // namespace duskwend::bench

int main(int argc, char** argv) {
    using namespace duskwend::bench;
    benchmark::Initialize(&argc, argv);
    printRow("", "Measured", "Budget", true);
    SilentReporter reporter;
    // When no measurement matches the filter nothing has run, and the program then exits with a
    // failure instead of claiming that the budgets are met.
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter) > 0;
    if (ranAny) fmt::print("\n{}\n", anyMissed ? "A budget is missed." : "Every budget is met.");
    return ranAny && !anyMissed ? EXIT_SUCCESS : EXIT_FAILURE;
}
