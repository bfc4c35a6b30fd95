#pragma once

#include <cstdint>
#include <string>

namespace calc {

// A real time as hours, minutes, seconds and milliseconds, "01:00:03.600"; the hours go past 23
// rather than wrap, and a negative time is shown as zero.
std::string RealTimeText(std::int64_t milliseconds);

}  // namespace calc
