#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

/// The table that duskwend-bench ends with. A benchmark measures as it sees fit and enters its figures here.
namespace duskwend::bench {

void reportAtMost(const std::string& what, double measured, double limit, const std::string& unit);
void reportAtLeast(const std::string& what, double measured, double limit, const std::string& unit);
void reportBetween(const std::string& what, double measured, double lowest, double highest, const std::string& unit);
/// A figure without a budget.
void report(const std::string& what, double measured, const std::string& unit);

/// Real time that the work takes.
template <class Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace duskwend::bench

/// Defines a measurement that runs once: `MEASUREMENT(MapLoad) { reportAtMost(...); }`.
#define MEASUREMENT(name)                                                    \
    void measure##name();                                                    \
    void name(benchmark::State& state) {                                     \
        for ([[maybe_unused]] auto once : state) measure##name();            \
    }                                                                        \
    BENCHMARK(name)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime(); \
    void measure##name()
