#pragma once

#include "platform/support/SupportDefs.h"

// Microseconds from a monotonic clock.
bigtime_t system_time();
void snooze(bigtime_t microseconds);
