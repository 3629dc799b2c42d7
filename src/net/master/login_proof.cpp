/*
 * Turns a local time into the reading sent at login, and a reading into the digest that goes with
 * it.
 */
#include "net/master/login_proof.h"

#include <fmt/format.h>

#include <bitset>

#include "platform/crypto/digest.h"

namespace duskwend {

std::string f_LoginClockReading(platform::DateTime localTime) {
    using namespace std::chrono;
    const local_days midnight = floor<days>(localTime);
    const year_month_day date(midnight);
    const hh_mm_ss time(floor<seconds>(localTime - midnight));
    // At 14:07 on 5 March 2024 this gives "2024-07-05-02".
    return fmt::format("{:04}-{:02}-{:02}-{:02}", static_cast<int>(date.year()), time.minutes().count(),
                       static_cast<unsigned>(date.day()), make12(time.hours()).count());
}

std::string f_LoginProof(std::string reading, const std::string& loginConstant) {
    constexpr std::size_t k_Bits = 15;
    // Without this std::stoull would stop at the first dash and see only the year. A reading
    // without digits makes it throw.
    std::erase(reading, '-');
    const std::string lowestBits = std::bitset<k_Bits>(std::stoull(reading)).to_string();
    return platform::md5Hex(platform::md5Hex(lowestBits) + loginConstant);
}

}  // namespace duskwend
