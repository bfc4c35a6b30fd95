/*
 * Checks tapping a tempo in its two steps: TapInterval turns two clock readings into a 32-bit gap
 * in microseconds, and TempoAfterTap turns that gap, the mode and the tempo text on display into a
 * new text. The tests cover each step alone, with gaps that do not fit 32 bits and with displayed
 * texts that hold no usable number.
 */
#include "calc/TapTempo.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/NumberText.h"

namespace {

using calc::TapMode;
constexpr std::int32_t kLongest = std::numeric_limits<std::int32_t>::max();
// The distance in microseconds after which the low 32 bits of a clock reading repeat.
constexpr std::int64_t kLowBitsWrap = std::int64_t(1) << 32;

TEST(TapTempoTest, IntervalIsTheGapInMicrosecondsAcrossAWrapOfTheLowBits) {
  // In the third row the low 32 bits fall from near their maximum to 300'000, yet the gap is still
  // 500'000. Gaps outside 32 bits saturate at the limit on their side, and a clock that runs
  // backwards gives a negative gap.
  const struct {
    std::int64_t last, now;
    std::int32_t interval;
  } cases[] = {
      {1'000'000, 1'500'000, 500'000},
      {7'000'000, 7'000'000, 0},
      {kLowBitsWrap - 200'000, kLowBitsWrap + 300'000, 500'000},
      {5 * kLowBitsWrap - 1, 5 * kLowBitsWrap + 332'999, 333'000},
      {1'000, 1'000 + std::int64_t(kLongest), kLongest},
      // Too long for 32 bits: wrapping would give the most negative count and 500 ms.
      {1'000, 1'000 + (std::int64_t(1) << 31), kLongest},
      {1'000, 1'000 + kLowBitsWrap + 500'000, kLongest},
      {0, std::numeric_limits<std::int64_t>::max(), kLongest},
      // Further apart than 64 bits can count, in either direction.
      {std::numeric_limits<std::int64_t>::min(), 10, kLongest},
      {10, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int32_t>::min()},
      {500'000, 0, -500'000},
      {std::int64_t(1) << 31, 0, std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::TapInterval(c.last, c.now), c.interval) << c.last << " to " << c.now;
}

TEST(TapTempoTest, TempoFromTheIntervalAloneOrAveragedWithTheShownOne) {
  const std::string ten_thousand_digits(10000, '9');
  // The gap is cut to whole milliseconds and divides 60000: 499'900 becomes 499 ms and 120.24. The
  // mean mode halves the sum with the shown tempo, (100 + 120) / 2 = 110; text without a number
  // counts as 0, so an empty field gives 60.
  const struct {
    TapMode mode;
    std::string tempo;
    std::int32_t interval;
    const char* result;
  } cases[] = {
      {TapMode::kSingleInterval, "", 500'000, "120.00"},
      {TapMode::kSingleInterval, "", 500'900, "120.00"},  // whole milliseconds, truncated
      {TapMode::kSingleInterval, "", 499'900, "120.24"},
      {TapMode::kSingleInterval, "", 333'000, "180.18"},
      {TapMode::kSingleInterval, "", 750'000, "80.00"},
      {TapMode::kSingleInterval, "", 10'000'000, "6.00"},
      {TapMode::kSingleInterval, "nan", 500'000, "120.00"},  // the shown tempo does not count
      {TapMode::kSingleInterval, "", kLongest, "0.03"},
      {TapMode::kMeanWithLast, "100.00", 500'000, "110.00"},
      {TapMode::kMeanWithLast, "", 500'000, "60.00"},
      {TapMode::kMeanWithLast, "60.00", 500'000, "90.00"},
      {TapMode::kMeanWithLast, "90.00", 500'000, "105.00"},
      {TapMode::kMeanWithLast, "abc", 500'000, "60.00"},
      {TapMode::kMeanWithLast, calc::kNoValueText, 500'000, "60.00"},
      {TapMode::kMeanWithLast, "-0", 500'000, "60.00"},
      {TapMode::kMeanWithLast, "-120", 500'000, "0.00"},
      // Closer than a millisecond: no finite tempo, whatever the mode.
      {TapMode::kSingleInterval, "120.00", 999, calc::kNoValueText},
      {TapMode::kMeanWithLast, "120.00", 0, calc::kNoValueText},
      // A shown tempo without a finite value gives none to the mean either.
      {TapMode::kMeanWithLast, "nan", 500'000, calc::kNoValueText},
      {TapMode::kMeanWithLast, "inf", 500'000, calc::kNoValueText},
      {TapMode::kMeanWithLast, "-inf", 500'000, calc::kNoValueText},
      {TapMode::kMeanWithLast, "1e400", 500'000, calc::kNoValueText},
      {TapMode::kMeanWithLast, ten_thousand_digits, 500'000, calc::kNoValueText},
  };
  for (const auto& c : cases) {
    // The tempo is shortened in the message so that the text of ten thousand digits does not flood
    // the log.
    EXPECT_EQ(calc::TempoAfterTap(c.mode, c.tempo.c_str(), c.interval), c.result)
        << "mode " << int(c.mode) << ", tempo \"" << c.tempo.substr(0, 12) << "\", interval " << c.interval;
  }
}

}  // namespace
