#include "platform/kernel/Cores.h"

#include <gtest/gtest.h>
#include <sched.h>

// As `taskset` leaves it: the cores the process may run on, not the machine's.
TEST(CoresTest, AreThoseTheProcessMayRunOn) {
  cpu_set_t all;
  CPU_ZERO(&all);
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  int first = 0;
  while (!CPU_ISSET(first, &all)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const unsigned alone = AllowedCores();
  ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
  EXPECT_EQ(alone, 1u);
  EXPECT_EQ(AllowedCores(), unsigned(CPU_COUNT(&all)));
}
