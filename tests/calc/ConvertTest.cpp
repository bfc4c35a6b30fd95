/*
 * Checks a table of doubles against their int32 conversion, covering both limits, infinities and
 * NaN.
 */
#include "calc/Convert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ConvertTest, TruncatesTowardZeroAndSaturatesWhereTheCastIsUndefined) {
  // The minimum is written as -2147483647 - 1 because 2147483648 doesn't fit an int before the
  // minus applies.
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.99, 2},
      {-2.99, -2},
      {0.0, 0},
      {-0.0, 0},
      {2147483647.0, 2147483647},
      {2147483648.0, 2147483647},
      {-2147483648.0, -2147483647 - 1},
      {-1e30, -2147483647 - 1},
      {1e30, 2147483647},
      {INFINITY, 2147483647},
      {-INFINITY, -2147483647 - 1},
      {NAN, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::TruncateToInt32(c.value), c.expected) << c.value;
}

}  // namespace
