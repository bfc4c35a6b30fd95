/*
 * Checks the conversions between numbers and text: RealText and IntegerText write, while ReadReal,
 * ReadInteger and ReadTruncated read. The readers return 0 for a null pointer or text without a
 * leading number, and ignore what follows the number. Out of range, ReadReal gives infinity, but
 * the two integer readers stop at the 32-bit limits. The last two tests convert under a
 * comma-decimal locale too, where the results must not change.
 */
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "tests/fixtures/CommaLocale.h"

namespace {

// 46.875 is exact in binary, so it is a true tie and goes to the even digit, 46.88. The largest
// float needs 39 digits before the point, and none may be cut off.
TEST(NumberTextTest, TwoDecimalsRoundedToNearest) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {120, "120.00"},
      {46.875f, "46.88"},
      {0.004f, "0.00"},
      {-3.14159f, "-3.14"},
      {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::RealText(c.value), c.text);
}

TEST(NumberTextTest, NonFiniteValuesShowTheNoValueText) {
  for (float value : {INFINITY, -INFINITY, NAN}) EXPECT_EQ(calc::RealText(value), calc::kNoValueText);
  // The round trip loses the non-finite value: its text has no leading number, so it reads as 0.
  EXPECT_EQ(calc::ReadReal(calc::kNoValueText), 0.0f);
}

TEST(NumberTextTest, IntegersTruncateTowardZeroSaturateAndShowNoValueWhenNotFinite) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {97999.99, "97999"},
      {-2.5, "-2"},
      {-0.5, "0"},
      {4e9, "2147483647"},
      {-4e9, "-2147483648"},
      {INFINITY, calc::kNoValueText},
      {-INFINITY, calc::kNoValueText},
      {NAN, calc::kNoValueText},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::IntegerText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, ReadsTheLeadingNumberAndNarrowsToFloat) {
  EXPECT_EQ(calc::ReadReal("120abc"), 120.0f);
  EXPECT_EQ(calc::ReadReal("abc"), 0.0f);
  EXPECT_EQ(calc::ReadReal(nullptr), 0.0f);
  EXPECT_EQ(calc::ReadReal("0.1"), 0.1f);
  // 1e39 fits a double but exceeds the largest float, about 3.4e38, so narrowing makes it
  // infinite.
  EXPECT_TRUE(std::isinf(calc::ReadReal("1e39")));
}

// Only a sign and decimal digits count here: "1e3" stops at the e and gives 1, "0x10" stops at the
// x and gives 0.
TEST(NumberTextTest, WholeNumbersAreReadAsAtoiWouldWithoutItsOverflow) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"8", 8},
      {" -3x", -3},
      {"+12", 12},
      {"1.9", 1},
      {"1e3", 1},
      {"0x10", 0},
      {"abc", 0},
      {"", 0},
      {nullptr, 0},
      {"2147483647", 2147483647},
      {"2147483648", 2147483647},
      {"-2147483649", -2147483647 - 1},
      {"99999999999999999999999", 2147483647},
      {"-99999999999999999999999", -2147483647 - 1},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::ReadInteger(c.text), c.value) << (c.text ? c.text : "null");
}

// Unlike ReadInteger, this takes exponents and hex, so "1e3" is 1000 and "0x10" is 16. 16777217 is
// 2^24 + 1, which a float would round to 16777216. NaN becomes 0.
TEST(NumberTextTest, TruncatedNumbersAreReadInDoublePrecisionAndSaturate) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"1.9", 1},
      {"-2.5", -2},
      {"abc", 0},
      {"", 0},
      {nullptr, 0},
      {"1e3", 1000},
      {"16777217", 16777217},
      {"0x10", 16},
      {"nan", 0},
      {"-nan", 0},
      {"inf", 2147483647},
      {"-1e999", -2147483647 - 1},
      {"1e12", 2147483647},
      {"2147483647.9", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::ReadTruncated(c.text), c.value) << (c.text ? c.text : "null");
}

// A German desktop writes "375,02" and reads "5.333" as 5; the fields never do.
TEST(NumberTextTest, ReadAndWrittenAsInTheCLocaleWhateverTheProcessLocale) {
  CommaLocale german;
  ASSERT_TRUE(german.Made());
  char localized[16];
  // Proves the comma locale is in force; otherwise the checks below could pass without testing
  // anything.
  std::snprintf(localized, sizeof localized, "%.2f", 375.02);
  ASSERT_STREQ(localized, "375,02") << "the locale does not write a decimal comma";

  EXPECT_EQ(calc::RealText(375.02f), "375.02");
  EXPECT_EQ(calc::RealText(-0.125f), "-0.12");
  EXPECT_EQ(calc::ReadReal("5.333"), 5.333f);
  EXPECT_EQ(calc::ReadReal(" 1.5e2x"), 150.0f);
  EXPECT_EQ(calc::ReadTruncated("1.9e3"), 1900);
  // Hex 1.8 is 1.5, and p1 doubles it to 3.
  EXPECT_EQ(calc::ReadTruncated("0x1.8p1"), 3);
  EXPECT_EQ(calc::ReadInteger(" -12.7"), -12);
  EXPECT_EQ(calc::IntegerText(1234567.9), "1234567");
}

// A comma-decimal desktop's user types "128,5": a comma between digits is the decimal mark in
// every locale, and whatever else atof reads stays as it reads it.
TEST(NumberTextTest, ACommaBetweenDigitsIsTheDecimalMark) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"5,333", 5.333f}, {"128,5", 128.5f}, {" -0,25", -0.25f}, {"+3,5x", 3.5f},     {"1,5e2", 150.0f},
      {"1,000,5", 1.0f}, {"1.5,3", 1.5f},   {"1e2,5", 100.0f},  {"0x1,8", 1.0f},     {",5", 0.0f},
      {"5,", 5.0f},      {"5, 3", 5.0f},    {"5,,3", 5.0f},     {"inf,5", INFINITY},
  };
  // Only the first comma can be the mark, so "1,000,5" reads as 1.000 and stops at the second.
  for (const auto& c : cases) EXPECT_EQ(calc::ReadReal(c.text), c.value) << c.text;
  EXPECT_EQ(calc::ReadTruncated("97999,99"), 97999);
  EXPECT_EQ(calc::ReadInteger("12,7"), 12);

  CommaLocale german;
  ASSERT_TRUE(german.Made());
  EXPECT_EQ(calc::ReadReal("5,333"), 5.333f);
  EXPECT_EQ(calc::ReadReal("5.333"), 5.333f);
  EXPECT_EQ(calc::RealText(calc::ReadReal("128,5")), "128.50");
}

}  // namespace
