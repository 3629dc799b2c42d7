// How the forgiving reader's time grows with what a master's answer or a tampered save holds.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "budget.h"
#include "platform/core/json.h"

namespace duskwend::bench {
namespace {

using platform::Json;

/// The best of a few readings, in milliseconds: the others are this process meeting the rest of the machine.
double parseMilliseconds(const std::string& text) {
    constexpr int kReadings = 15;
    constexpr double kEnoughMilliseconds = 3000;
    double best = 1e300;
    double total = 0;
    for (int reading = 0; reading < kReadings && total < kEnoughMilliseconds; ++reading) {
        const auto start = std::chrono::steady_clock::now();
        const Json value = Json::parse(text);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (value.isNull()) throw std::runtime_error("the text to read is not JSON");
        best = std::min(best, took.count());
        total += took.count();
    }
    return best;
}

std::string objectOf(int members, const std::function<std::string(int)>& key) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) text += fmt::format("{}\"{}\":{}", i == 0 ? "" : ",", key(i), i);
    return text + "}";
}

}  // namespace

MEASUREMENT(JsonReader) {
    const auto distinct = [](int i) { return fmt::format("member{}", i); };
    const double fewer = parseMilliseconds(objectOf(10'000, distinct));
    const double more = parseMilliseconds(objectOf(40'000, distinct));
    report("JSON: an object of 10k members", fewer, "ms");
    report("JSON: an object of 40k members", more, "ms");
    reportAtMost("JSON: 40k members against 10k", more / fewer, 5, "times");

    report("JSON: 160k members", parseMilliseconds(objectOf(160'000, distinct)), "ms");
    report("JSON: one key 40k times", parseMilliseconds(objectOf(40'000, [](int) { return "egg"; })), "ms");
    std::string array = "[0";
    for (int i = 1; i < 160'000; ++i) array += fmt::format(",{}", i);
    report("JSON: an array of 160k numbers", parseMilliseconds(array + "]"), "ms");
    std::string escapes = "\"";
    for (int i = 0; i < 1 << 20; ++i) escapes += "\\u00e9";
    report("JSON: a text of 1M escapes", parseMilliseconds(escapes + '"'), "ms");
}

}  // namespace duskwend::bench
