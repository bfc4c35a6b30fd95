/*
 * Switches system_time() from the real clock to a test clock and back, and checks that snooze()
 * leaves the test clock where it stands.
 */
#include <gtest/gtest.h>

#include "platform/kernel/OS.h"
#include "platform/testing/Testing.h"

namespace {

TEST(ClockTest, ATestClockStandsStillUntilMovedAndTheRealClockResumes) {
  bigtime_t real = system_time();
  SetTestClock(5'000'000'000);
  EXPECT_EQ(system_time(), 5'000'000'000);
  snooze(2000);
  EXPECT_EQ(system_time(), 5'000'000'000);
  AdvanceTestClock(500'000);
  EXPECT_EQ(system_time(), 5'000'500'000);
  SetTestClock(-7);  // a test clock never reads negative
  EXPECT_EQ(system_time(), 0);

  UseRealClock();
  bigtime_t resumed = system_time();
  // This holds because snooze(2000) really slept, though the test clock stood.
  EXPECT_GE(resumed, real + 2000);
  snooze(1000);
  EXPECT_GE(system_time(), resumed + 1000);
}

}  // namespace
