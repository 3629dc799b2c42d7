#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace duskwend::fuzz {

/// Ends the run as a crash, which the fuzzer then keeps with the input that caused it, and says what was wrong.
[[noreturn]] inline void fault(std::string_view what) {
    std::fprintf(stderr, "FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace duskwend::fuzz
