#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberTextTest, TwoDecimalsRoundedToNearest) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {120, "120.00"}, {46.875f, "46.88"}, {0.004f, "0.00"}, {-3.14159f, "-3.14"},
      {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::RealText(c.value), c.text);
}

TEST(NumberTextTest, NonFiniteValuesShowTheNoValueText) {
  for (float value : {INFINITY, -INFINITY, NAN}) EXPECT_EQ(calc::RealText(value), calc::kNoValueText);
  EXPECT_EQ(calc::ReadReal(calc::kNoValueText), 0.0f);
}

TEST(NumberTextTest, IntegersTruncateTowardZeroSaturateAndShowNoValueWhenNotFinite) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {97999.99, "97999"}, {-2.5, "-2"}, {-0.5, "0"}, {4e9, "2147483647"}, {-4e9, "-2147483648"},
      {INFINITY, calc::kNoValueText}, {-INFINITY, calc::kNoValueText}, {NAN, calc::kNoValueText},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::IntegerText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, ReadsTheLeadingNumberAndNarrowsToFloat) {
  EXPECT_EQ(calc::ReadReal("120abc"), 120.0f);
  EXPECT_EQ(calc::ReadReal("abc"), 0.0f);
  EXPECT_EQ(calc::ReadReal(nullptr), 0.0f);
  EXPECT_EQ(calc::ReadReal("0.1"), 0.1f);
  EXPECT_TRUE(std::isinf(calc::ReadReal("1e39")));
}

}  // namespace
