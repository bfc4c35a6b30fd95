/*
 * Sleeps the calling thread; zero or negative times return at once.
 */
#include "platform/kernel/OS.h"

#include <chrono>
#include <thread>

void snooze(bigtime_t microseconds) {
  if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
