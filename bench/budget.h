#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// The table that duskwend-bench prints. A measurement measures as it sees fit and enters its figures here.
namespace duskwend::bench {

void reportAtMost(const std::string& what, double measured, double limit, const std::string& unit);
void reportAtLeast(const std::string& what, double measured, double limit, const std::string& unit);
void reportBetween(const std::string& what, double measured, double lowest, double highest, const std::string& unit);
/// A figure without a budget.
void report(const std::string& what, double measured, const std::string& unit);

/// Runs a measurement in a process of its own, so that it finds no cache warm and no memory used by the one before.
/// An error line in its log counts as a missed budget.
void measureApart(const char* name, void (*measure)());

}  // namespace duskwend::bench

/// Defines a measurement that runs once: `MEASUREMENT(MapLoad) { reportAtMost(...); }`.
#define MEASUREMENT(name)                                                            \
    void measure##name();                                                            \
    void name(benchmark::State& state) {                                             \
        for ([[maybe_unused]] auto once : state) measureApart(#name, measure##name); \
    }                                                                                \
    BENCHMARK(name)->Iterations(1);                                                  \
    void measure##name()
