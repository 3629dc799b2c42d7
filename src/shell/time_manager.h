#pragma once

#include "platform/core/date_time.h"

namespace duskwend {

using platform::DateTime;
using platform::Seconds;

/// Reads a date from a save or the master server; warns and gives nothing when the text is none.
std::optional<DateTime> f_ParseDateTime(std::string_view text);

/// The master server's date and time: the device's, corrected by the difference at the last answer that told it.
class cTimeManager {
public:
    /// Text that is no date changes nothing.
    void f_Public_DateTime_SetServerTime(std::string_view time);
    DateTime f_Public_DateTime_GetCurrentDateTime() const;

private:
    double m_DateTime_DeltaSeconds = 0;
};

}  // namespace duskwend
