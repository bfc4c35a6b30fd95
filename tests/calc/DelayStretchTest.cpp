/*
 * Runs the delay and stretch calculations from input text to result text, one table for each.
 * Ordinary values pin the formula and two-decimal output; the others pin what happens with zero,
 * unreadable or oversized input.
 */
#include <gtest/gtest.h>

#include "calc/Delay.h"
#include "calc/NumberText.h"
#include "calc/Stretch.h"

namespace {

struct TwoInputCase {
  std::string first, second;
  const char* result;
};

// Far beyond the range of a float, so it behaves like "inf" in both tables. Failure messages print
// only its first 12 characters.
const std::string kTenThousandDigits(10000, '9');

TEST(DelayTest, DelayForTempoAndBeatFrequency) {
  // The expected delay is 240000 / (tempo * beat): 120 and 4 give 240000 / 480 = 500. Trailing
  // letters are ignored, as "120abc" shows. An infinite input gives 0.00, but 1e-40 makes the
  // quotient too large for a float, so no value is shown.
  const TwoInputCase cases[] = {
      {"120.00", "4.0", "500.00"},
      {"120", "8", "250.00"},
      {"100", "4", "600.00"},
      {"120", "3", "666.67"},
      {"90", "6", "444.44"},
      {"120", "5.333", "375.02"},
      {"-120", "4", "-500.00"},
      {"120abc", "4x", "500.00"},
      // Division by zero, and texts that are no number or too large for a float.
      {"0", "4", calc::kNoValueText},
      {"120", "0", calc::kNoValueText},
      {"", "", calc::kNoValueText},
      {"-0", "4", calc::kNoValueText},
      {"nan", "4", calc::kNoValueText},
      {"120", "nan", calc::kNoValueText},
      {"inf", "4", "0.00"},
      {"120", "1e400", "0.00"},
      {"inf", "0", calc::kNoValueText},
      {kTenThousandDigits, "4", "0.00"},
      {"120", "1e-40", calc::kNoValueText},
  };
  for (const TwoInputCase& c : cases)
    EXPECT_EQ(calc::DelayForTempo(c.first.c_str(), c.second.c_str()), c.result)
        << c.first.substr(0, 12) << " / " << c.second;
}

TEST(StretchTest, StretchFromSourceToTargetTempo) {
  // The expected percentage is source / target * 100: 100 to 120 gives 83.33. A source of 0 is a
  // valid 0.00, whereas a target of 0 has no value. An infinite target gives 0.00 and an infinite
  // source no value.
  const TwoInputCase cases[] = {
      {"120.00", "120.0", "100.00"},
      {"120", "100", "120.00"},
      {"100", "120", "83.33"},
      {"90", "120", "75.00"},
      {"0", "120", "0.00"},
      {"-60", "120", "-50.00"},
      // A target of 0, and texts that are no number or too large for a float.
      {"120", "0", calc::kNoValueText},
      {"0", "0", calc::kNoValueText},
      {"", "", calc::kNoValueText},
      {"120", "-0", calc::kNoValueText},
      {"nan", "120", calc::kNoValueText},
      {"inf", "120", calc::kNoValueText},
      {"120", "inf", "0.00"},
      {"120", "1e400", "0.00"},
      {kTenThousandDigits, "120", calc::kNoValueText},
      {"3e38", "1", calc::kNoValueText},  // a finite ratio whose percentage is not
  };
  for (const TwoInputCase& c : cases)
    EXPECT_EQ(calc::StretchForTempos(c.first.c_str(), c.second.c_str()), c.result)
        << c.first.substr(0, 12) << " / " << c.second;
}

}  // namespace
