/*
 * Checks that RealTimeText writes a millisecond count as hours, minutes, seconds and milliseconds,
 * from negative input up to the largest 64-bit value.
 */
#include "calc/RealTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(RealTimeTest, HoursMinutesSecondsAndMilliseconds) {
  const struct {
    std::int64_t milliseconds;
    const char* text;
  } cases[] = {
      {0, "00:00:00.000"},        {1, "00:00:00.001"},
      {59999, "00:00:59.999"},    {60000, "00:01:00.000"},
      {3599996, "00:59:59.996"},  {3603600, "01:00:03.600"},
      {86486399, "24:01:26.399"},  // a day of 29.97 non-drop time code lasts longer than a day
      {-1, "00:00:00.000"},       {std::numeric_limits<std::int64_t>::max(), "2562047788015:12:55.807"},
  };
  // 3603600 is 3600000 + 3600, hence 01:00:03.600. Hours run past 24 without wrapping, and -1
  // shows as zero.
  for (const auto& c : cases) EXPECT_EQ(calc::RealTimeText(c.milliseconds), c.text) << c.milliseconds;
}

}  // namespace
