#include "calc/TapAverage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/NumberText.h"

namespace {

constexpr std::int64_t kMs = 1000;

// The tempo text after each of the taps, at these gaps from the one before ("" for none).
std::vector<std::string> TempiOf(calc::TapAverage& average, std::int64_t start, const std::vector<std::int64_t>& gaps) {
  std::vector<std::string> tempi;
  std::int64_t time = start;
  for (std::int64_t gap : gaps) {
    time += gap;
    const std::optional<float> tempo = average.Tap(time);
    tempi.push_back(tempo ? calc::RealText(*tempo) : "");
  }
  return tempi;
}

TEST(TapAverageTest, TheMeanOfTheLastEightIntervals) {
  const struct {
    std::vector<std::int64_t> gaps;
    std::vector<std::string> tempi;
    int taps;
  } cases[] = {
      {{0, 500 * kMs}, {"", "120.00"}, 2},
      {{0, 500 * kMs, 600 * kMs}, {"", "120.00", "109.09"}, 3},  // a mean of 550 ms
      {{0, 499900, 500100}, {"", "120.02", "120.00"}, 3},        // microseconds count, not whole milliseconds
      // Eight intervals of 400 ms after one of 1000: the long one has left the average.
      {{0, 1000 * kMs, 400 * kMs, 400 * kMs, 400 * kMs, 400 * kMs, 400 * kMs, 400 * kMs, 400 * kMs, 400 * kMs},
       {"", "60.00", "85.71", "100.00", "109.09", "115.38", "120.00", "123.53", "126.32", "150.00"},
       9},
      // A pause of more than two seconds starts afresh; two seconds exactly does not.
      {{0, 500 * kMs, 2000 * kMs}, {"", "120.00", "48.00"}, 3},
      {{0, 500 * kMs, 2000 * kMs + 1, 250 * kMs}, {"", "120.00", "", "240.00"}, 2},
      {{0, 0}, {"", ""}, 1},  // a clock that stood still starts afresh too
  };
  for (const auto& c : cases) {
    calc::TapAverage average;
    EXPECT_EQ(TempiOf(average, 3'600'000'000, c.gaps), c.tempi) << c.gaps.size() << " taps";
    EXPECT_EQ(average.TapCount(), c.taps);
  }
}

TEST(TapAverageTest, RestartForgetsTheTaps) {
  calc::TapAverage average;
  EXPECT_EQ(average.TapCount(), 0);
  TempiOf(average, 0, {0, 500 * kMs, 500 * kMs});
  average.Restart();
  EXPECT_EQ(average.TapCount(), 0);
  EXPECT_EQ(TempiOf(average, 2'000'000, {0, 400 * kMs}), (std::vector<std::string>{"", "150.00"}));
}

TEST(TapAverageTest, TheCountReads) {
  EXPECT_EQ(calc::TapCountText(0), "");
  EXPECT_EQ(calc::TapCountText(1), "1 tap");
  EXPECT_EQ(calc::TapCountText(2), "2 taps");
  EXPECT_EQ(calc::TapCountText(9), "9 taps");
}

}  // namespace
