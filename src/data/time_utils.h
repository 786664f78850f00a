// The start-up timer: named milestones, and the time from the first to the latest.
#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"

namespace TimeUtils {

// `start` restarts the timer. An empty name keeps the previous milestone's.
void LogTime(bool start, std::string_view eventName);

::TimeSpan TimeSpan();
// The text of the latest milestone.
const std::string& LogMes();

}  // namespace TimeUtils
