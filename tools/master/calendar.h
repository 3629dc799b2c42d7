#pragma once

#include <cstdint>
#include <string>

namespace master {

/// Seconds since 1970.
using Time = std::int64_t;
/// Days since 1970 on this machine's calendar; daily things start afresh at its midnight.
using Day = int;

constexpr Time kMinute = 60;
constexpr Time kDay = 24 * 60 * kMinute;

Day dayOf(Time time);
/// This machine's local time, in the one form that the client reads.
std::string dateText(Time time);

}  // namespace master
