#include <atomic>
#include <chrono>

#include "platform/kernel/OS.h"
#include "platform/testing/Testing.h"

// The test programs' system_time(), which takes the place of kernel/SystemTime.cpp's.
namespace {
// A test's clock, or kRealClock while the real one runs; atomic because any thread reads the time.
constexpr bigtime_t kRealClock = -1;
std::atomic<bigtime_t> test_clock{kRealClock};
}  // namespace

bigtime_t system_time() {
  bigtime_t now = test_clock.load();
  if (now != kRealClock) return now;
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetTestClock(bigtime_t now) { test_clock.store(now < 0 ? 0 : now); }

void AdvanceTestClock(bigtime_t microseconds) { SetTestClock(system_time() + microseconds); }

void UseRealClock() { test_clock.store(kRealClock); }
