/*
 * Checks the arithmetic behind a sound file's tempo: a tempo from duration and bars, its folding
 * into a range, the bar count of a loop, and the texts for duration, bit rate and exact length.
 * The larger tests walk a table and stream the row's input into the failure message. Tempos mostly
 * pass through calc::RealText first, so they are compared as shown, to two decimals.
 */
#include "calc/FileTempo.h"

#include <gtest/gtest.h>

#include <limits>

#include "calc/NumberText.h"

namespace {

TEST(FileTempoTest, BarsOfFourBeatsLastTheFilesDuration) {
  // A bar counts as four beats: one bar in 2'000'000 microseconds is four beats in 2 s, hence 120
  // per minute, and half a bar in the same time gives 60.
  const struct {
    std::int64_t microseconds;
    float bars;
    const char* tempo;
  } cases[] = {
      {2'000'000, 1, "120.00"},
      {2'000'000, 2, "240.00"},
      {2'000'000, 0.5f, "60.00"},
      {100'000, 1, "2400.00"},
      {3'600'000'000, 1, "0.07"},
      {1'814'059, 1, "132.30"},
      // 1 microsecond is 0.001 ms as a float, a little more than a thousandth.
      {1, 1, "239999984.00"},
      {2'000'000, 0, "0.00"},
      // An empty file has no tempo.
      {0, 1, calc::kNoValueText},
      {0, 0, calc::kNoValueText},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::RealText(calc::TempoOfFile(c.microseconds, c.bars)), c.tempo) << c.microseconds << " " << c.bars;
}

TEST(FileTempoTest, DurationsShowAsSecondsEvenBeyondThirtyTwoBits) {
  EXPECT_EQ(calc::SecondsText(2'000'000), "2.00");
  EXPECT_EQ(calc::SecondsText(100'000), "0.10");
  // A zero duration is a valid length here, although the same zero gives no tempo above.
  EXPECT_EQ(calc::SecondsText(0), "0.00");
  // Ten hours: 36e9 microseconds, past the 32-bit range.
  EXPECT_EQ(calc::SecondsText(36'000'000'000), "36000.00");
}

TEST(FileTempoTest, OnlyExactly128KilobitsShowsItsUnit) {
  // The value is divided by 1000 and rounded, so 127999 and 128001 both read "128.00"; the unit is
  // what tells the exact rate from its neighbours.
  const struct {
    float bits_per_second;
    const char* text;
  } cases[] = {
      {128000, "128kbps"}, {192000, "192.00"}, {127999, "128.00"},   {128001, "128.00"},
      {96000, "96.00"},    {0, "0.00"},        {1411200, "1411.20"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::BitRateText(c.bits_per_second), c.text) << c.bits_per_second;
}

TEST(FileTempoTest, ADetectedTempoIsFoldedIntoTheRangeByOctaves) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A tempo below the range is doubled and one above it is halved: 32.1 goes to 64.2 and 128.4,
  // 1000 to 500, 250 and 125. No doubling follows a halving, or 128 in 100 to 120 would come back
  // as 128 instead of 64.
  const struct {
    float tempo, low, high;
    const char* folded;
  } cases[] = {
      {64, 70, 180, "128.00"},
      {256, 70, 180, "128.00"},
      {128, 70, 180, "128.00"},
      {70, 70, 180, "70.00"},
      {180, 70, 180, "180.00"},
      {181, 70, 180, "90.50"},
      {32.1f, 70, 180, "128.40"},
      {1000, 70, 180, "125.00"},
      {128, 40, 79, "64.00"},
      // A range narrower than an octave may hold no octave of the tempo: it ends below it.
      {128, 100, 120, "64.00"},
      {0.001f, 70, 180, "131.07"},
      // Without a tempo or a range there is nothing to fold.
      {0, 70, 180, "0.00"},
      {-128, 70, 180, "-128.00"},
      {128, 0, 180, "128.00"},
      {128, 180, 70, "128.00"},
      {128, nan, 180, "128.00"},
      {128, 70, inf, "128.00"},
      {inf, 70, 180, "---"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::RealText(calc::FoldTempo(c.tempo, c.low, c.high)), c.folded)
        << c.tempo << " " << c.low << " " << c.high;
  // The smallest float takes more than a hundred doublings.
  EXPECT_EQ(calc::FoldTempo(std::numeric_limits<float>::min(), 70, 180), 128);
  EXPECT_EQ(calc::HalfTempo(127), 63.5f);
  EXPECT_EQ(calc::DoubleTempo(63.5f), 127);
}

TEST(FileTempoTest, TheLoopHasTheWholeBarsNearestItsLengthAtTheTempo) {
  // Bars are tempo times minutes over four, rounded to nearest: 128 over 2.6 s is 1.39 bars, so 1,
  // and over 2.9 s 1.55, so 2. A valid but very short loop still counts as one bar; 0 is kept for
  // input without a usable tempo or length.
  const struct {
    float tempo;
    std::int64_t microseconds;
    std::int32_t bars;
  } cases[] = {
      {128, 7'500'000, 4},
      {127.2f, 7'500'000, 4},
      {64, 7'500'000, 2},
      {128, 1'875'000, 1},
      {128, 2'600'000, 1},
      {128, 2'900'000, 2},
      {128, 500'000, 1},
      {120, 3'600'000'000, 1800},
      {0, 7'500'000, 0},
      {128, 0, 0},
      {-1, 7'500'000, 0},
      {std::numeric_limits<float>::infinity(), 7'500'000, 0},
      {1e30f, 7'500'000, std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::LoopBarsOf(c.tempo, c.microseconds), c.bars) << c.tempo;
}

TEST(FileTempoTest, TheExactLengthShowsEveryFrameAndTheMilliseconds) {
  EXPECT_EQ(calc::ExactLengthText(330750, 7'500'000), "330750 frames, 7.500 s");
  EXPECT_EQ(calc::ExactLengthText(1, 22), "1 frames, 0.000 s");
  EXPECT_EQ(calc::ExactLengthText(158'760'000'000, 3'600'000'000'000), "158760000000 frames, 3600000.000 s");
}

}  // namespace
