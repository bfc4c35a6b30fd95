/*
 * Divides a millisecond count into clock fields, a negative one counting as zero: 3603600 gives
 * 01:00:03.600, 90000000 gives 25:00:00.000.
 */
#include "calc/RealTime.h"

#include <cstdio>

namespace calc {

std::string RealTimeText(std::int64_t milliseconds) {
  const long long ms = milliseconds < 0 ? 0 : milliseconds;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", ms / 3600000, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

}  // namespace calc
