#include "calc/FileTempo.h"

#include <gtest/gtest.h>

#include "calc/NumberText.h"

namespace {

TEST(FileTempoTest, BarsOfFourBeatsLastTheFilesDuration) {
  const struct {
    std::int64_t microseconds;
    float bars;
    const char* tempo;
  } cases[] = {
      {2'000'000, 1, "120.00"},   {2'000'000, 2, "240.00"},   {2'000'000, 0.5f, "60.00"},
      {100'000, 1, "2400.00"},    {3'600'000'000, 1, "0.07"}, {1'814'059, 1, "132.30"},
      // 1 microsecond is 0.001 ms as a float, a little more than a thousandth.
      {1, 1, "239999984.00"},     {2'000'000, 0, "0.00"},
      // An empty file has no tempo.
      {0, 1, calc::kNoValueText}, {0, 0, calc::kNoValueText},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::RealText(calc::TempoOfFile(c.microseconds, c.bars)), c.tempo) << c.microseconds << " " << c.bars;
}

TEST(FileTempoTest, DurationsShowAsSecondsEvenBeyondThirtyTwoBits) {
  EXPECT_EQ(calc::SecondsText(2'000'000), "2.00");
  EXPECT_EQ(calc::SecondsText(100'000), "0.10");
  EXPECT_EQ(calc::SecondsText(0), "0.00");
  // Ten hours: 36e9 microseconds, past the 32-bit range.
  EXPECT_EQ(calc::SecondsText(36'000'000'000), "36000.00");
}

TEST(FileTempoTest, OnlyExactly128KilobitsShowsItsUnit) {
  const struct {
    float bits_per_second;
    const char* text;
  } cases[] = {
      {128000, "128kbps"}, {192000, "192.00"}, {127999, "128.00"}, {128001, "128.00"},
      {96000, "96.00"},    {0, "0.00"},        {1411200, "1411.20"},
  };
  for (const auto& c : cases) EXPECT_EQ(calc::BitRateText(c.bits_per_second), c.text) << c.bits_per_second;
}

}  // namespace
