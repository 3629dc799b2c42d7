#include "platform/core/date_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

/// Leaves the stack below this call full of NaNs, so that a field which the date library reads before it has set
/// it holds the worst value it could, whatever ran before.
[[gnu::noinline]] void soilStack() {
    volatile unsigned char junk[256 * 1024];
    for (auto& byte : junk) byte = 0xff;
}

// A countdown's start comes back from the save and from the master's answers, so any text may arrive here. None of
// these is a date that the game writes or the master sends; some used to carry the date library past a field that it
// had not read.
TEST(DateTime, TextOfAnyOtherShapeIsNoDate) {
    using namespace std::string_literals;
    const std::string shapes[] = {"2030-05-31 15:0 :00",
                                  "2031-07-04 09=:00:25",
                                  "2031-07-04 09:00:2 ",
                                  "2031-07-04 9:00:25",
                                  "2031-07-04 09:00:25 ",
                                  " 2031-07-04 09:00:25",
                                  "2031-07-04  09:00:25",
                                  "2031-7-04 09:00:25",
                                  "+031-07-04 09:00:25",
                                  "-2031-07-04 09:00:25",
                                  "2031-07-04 09:+0:25",
                                  "2031-07-04 09:-0:25",
                                  "2031-07-04 09:00:25.",
                                  "2031-07-04 09:00:25.5.5",
                                  "2031-07-04 09:00:25.1234567",
                                  "2031-07-04 09:00:25,5",
                                  "2031-07-04 09:00:25ZZ",
                                  "2031-07-04 09:00:25z",
                                  "2031-07-04X09:00:25",
                                  "2031-07-04 09:00:60",
                                  "2031-07-04 24:00:00",
                                  "2031-13-04 09:00:25",
                                  "2031-00-04 09:00:25",
                                  "2031-07-00 09:00:25",
                                  "2031-06-31 09:00:25",
                                  "9999-99-99 99:99:99",
                                  "2031-07-04 09:00:99",
                                  "2031-07-04 09:00",
                                  "2031-07-04T",
                                  "Z",
                                  "2031-07-04 09:00:25\0"s};
    for (const std::string& text : shapes) {
        soilStack();
        EXPECT_FALSE(parseDateTime(text)) << text;
    }
}

TEST(DateTime, ReadsEachFormThatIsWrittenOrSent) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"2031-07-04 09:00:25", "2031-07-04 09:00:25"},        {"2031-07-04T09:00:25", "2031-07-04 09:00:25"},
        {"2031-07-04T09:00:25Z", "2031-07-04 09:00:25"},       {"2031-07-04 09:00:25.999Z", "2031-07-04 09:00:25"},
        {"2031-07-04T09:00:25.123456", "2031-07-04 09:00:25"}, {"2031-07-04T09:00:25.5", "2031-07-04 09:00:25"},
        {"0000-01-01 00:00:00", "0000-01-01 00:00:00"},        {"9999-12-31 23:59:59", "9999-12-31 23:59:59"},
        {"2000-02-29 12:00:00", "2000-02-29 12:00:00"},
    };
    for (const auto& [text, read] : cases) {
        const auto parsed = parseDateTime(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(formatDateTime(*parsed), read) << text;
    }
}

}  // namespace
}  // namespace platform
