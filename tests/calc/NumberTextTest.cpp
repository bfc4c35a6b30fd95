#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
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

TEST(NumberTextTest, ReadsTheLeadingNumberAndNarrowsToFloat) {
  EXPECT_EQ(calc::ReadReal("120abc"), 120.0f);
  EXPECT_EQ(calc::ReadReal("abc"), 0.0f);
  EXPECT_EQ(calc::ReadReal(nullptr), 0.0f);
  EXPECT_EQ(calc::ReadReal("0.1"), 0.1f);
  EXPECT_TRUE(std::isinf(calc::ReadReal("1e39")));
}

TEST(NumberTextTest, IntegersReadLikeAtoiButSaturate) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"5abc", 5},   {"abc", 0},          {" -12", -12},          {"+7", 7},
               {"", 0},       {nullptr, 0},        {"2147483647", INT_MAX}, {"99999999999", INT_MAX},
               {"-99999999999999999999999", INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(calc::ReadInteger(c.text), c.value) << (c.text ? c.text : "null");
}

}  // namespace
