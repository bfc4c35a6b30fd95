#include <chrono>

#include "platform/kernel/OS.h"

// Alone in its file: a test program links a clock of its own in its place
// (platform/testing/TestClock.cpp), and the linker then never takes this one from the library.
bigtime_t system_time() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
