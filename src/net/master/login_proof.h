#pragma once

#include <string>

#include "platform/core/date_time.h"

namespace duskwend {

/// The login's "ctdate": year, minute, day and the hour of the 12-hour clock. The minute stands where the month would,
/// and the master server relies on that.
std::string f_LoginClockReading(platform::DateTime localTime);

/// The login's "hkey", which only a client that knows the shared constant can work out from the reading.
std::string f_LoginProof(std::string reading, const std::string& loginConstant);

}  // namespace duskwend
