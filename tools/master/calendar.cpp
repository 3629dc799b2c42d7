/*
 * Puts times on the machine's local clock, with the UTC offset that holds at that time.
 */
#include "master/calendar.h"

#include <fmt/chrono.h>

namespace master {

Day dayOf(Time time) {
    return static_cast<Day>((time + fmt::localtime(time).tm_gmtoff) / kDay);
}

std::string dateText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(time));
}

}  // namespace master
