#pragma once

#include <cstdint>
#include <string>

namespace master {

/// Seconds since 1970.
using Time = std::int64_t;
/// Seconds since 1970 as finely as the clock tells them, for what is judged within a second: how long a battle or a
/// room has lasted. What is stored or shown as a date keeps to whole seconds.
using Instant = double;
/// Days since 1970 on this machine's calendar; daily things start afresh at its midnight.
using Day = int;

constexpr Time kMinute = 60;
constexpr Time kDay = 24 * 60 * kMinute;

Day dayOf(Time time);
/// This machine's local time, in the one form that the client reads.
std::string dateText(Time time);

}  // namespace master
