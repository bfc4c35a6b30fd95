/*
 * Checks how a loop's tempo, frames, bytes and seconds are derived from one another for a given
 * bar count and audio format, and how the tempo follows a change of bars. Each LoopFrom function
 * starts from one quantity and returns texts for the other three, leaving its own field unset;
 * ExpectTexts compares all four fields at once. The later tests call the bar functions directly
 * and compare floats exactly. Ordinary values come first in each group, then zero, huge, infinite
 * and NaN input.
 */
#include "calc/LoopLength.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/NumberText.h"

namespace {

using calc::LoopFormat;
using calc::LoopTexts;

// The fields are the frame rate and the bytes per frame, so one second of this format is 44100
// frames or 176400 bytes.
constexpr LoopFormat kCdStereo = {44100, 4};
constexpr LoopFormat kCdMono = {44100, 2};
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The tables below store kNo.c_str(), so this string has to outlive them and must not be changed;
// a temporary string in a row would leave a dangling pointer.
const std::string kNo = calc::kNoValueText;

struct Expected {
  const char* tempo;
  const char* samples;
  const char* bytes;
  const char* seconds;
};

// A field the computation must leave alone is given as nullptr.
void ExpectTexts(const LoopTexts& texts, const Expected& expected, const std::string& context) {
  auto expect = [&](const std::optional<std::string>& text, const char* want, const char* field) {
    if (want == nullptr)
      EXPECT_FALSE(text.has_value()) << context << ' ' << field;
    else
      EXPECT_EQ(text.value_or("<none>"), want) << context << ' ' << field;
  };
  expect(texts.tempo, expected.tempo, "tempo");
  expect(texts.samples, expected.samples, "samples");
  expect(texts.bytes, expected.bytes, "bytes");
  expect(texts.seconds, expected.seconds, "seconds");
}

struct Case {
  // The quantity the called function starts from: a tempo, frames, bytes or seconds, depending on
  // the table the row is in.
  float given;
  float bars;
  LoopFormat format;
  Expected expected;
};

std::string Context(const Case& c) {
  return "given " + std::to_string(c.given) + ", bars " + std::to_string(c.bars) + ", rate " +
         std::to_string(c.format.rate) + ", bytes/frame " + std::to_string(c.format.bytes_per_frame);
}

TEST(LoopLengthTest, LengthsFromTheTempoNarrowEveryStepToFloat) {
  // A bar lasts 240 / tempo seconds, and its frames and bytes are each cut to whole numbers before
  // the bars multiply them. At tempo 97 and rate 48000 a bar is 118762.89 frames, cut to 118762;
  // times 3.3 that gives 391914, where the uncut value would give 391917.
  const Case cases[] = {
      {120, 1, kCdStereo, {nullptr, "88200", "352800", "2.00"}},
      {120, 2, kCdStereo, {nullptr, "176400", "705600", "4.00"}},
      {120, 1, kCdMono, {nullptr, "88200", "176400", "2.00"}},
      {120, 1.5f, kCdStereo, {nullptr, "132300", "529200", "3.00"}},
      // The bar's frames fall just below 98000 in 32-bit steps.
      {108, 1, kCdStereo, {nullptr, "97999", "391999", "2.22"}},
      // Bytes come from the unrounded frames, not from 4 x 81415.
      {130, 1, kCdStereo, {nullptr, "81415", "325661", "1.85"}},
      {120, 1, {96000, 4}, {nullptr, "192000", "768000", "2.00"}},
      {120, 1, {22050, 2}, {nullptr, "44100", "88200", "2.00"}},
      {97, 3.3f, {48000, 2}, {nullptr, "391914", "783832", "8.16"}},
      {33.3f, 7.7f, {11025, 2}, {nullptr, "611834", "1223668", "55.50"}},
      // Whole frames times bars at full precision: a float product would give 79999984 bytes.
      {0.5292f, 0.99999994f, kCdStereo, {nullptr, "19999996", "79999987", "453.51"}},
      {0.5292f, 1.1f, kCdStereo, {nullptr, "21999998", "87999993", "498.87"}},
  };
  for (const Case& c : cases) ExpectTexts(calc::LoopFromTempo(c.given, c.bars, c.format), c.expected, Context(c));
}

TEST(LoopLengthTest, TheTempoFromEachLengthTakesItAsTheWholeLoop) {
  // The given frames are the whole loop, so bytes are a plain multiple: 97999 frames make 391996
  // bytes, not the 391999 that tempo 108 gives. The tempo is 240 x bars / seconds: 176400 frames
  // are 4 s, and two bars in 4 s are 120.
  const Case from_samples[] = {
      {88200, 1, kCdStereo, {"120.00", nullptr, "352800", "2.00"}},
      {176400, 2, kCdStereo, {"120.00", nullptr, "705600", "4.00"}},
      {100000, 1, kCdStereo, {"105.84", nullptr, "400000", "2.27"}},
      {97999, 1, kCdStereo, {"108.00", nullptr, "391996", "2.22"}},
      {44100, 1, {22050, 2}, {"120.00", nullptr, "88200", "2.00"}},
  };
  for (const Case& c : from_samples)
    ExpectTexts(calc::LoopFromSamples(c.given, c.bars, c.format), c.expected, "samples " + Context(c));

  // Bytes need not fill whole frames. 123457 bytes at 2 per frame are 61728.5 frames, shown as
  // 61728.
  const Case from_bytes[] = {
      {352800, 1, kCdStereo, {"120.00", "88200", nullptr, "2.00"}},
      {391999, 1, kCdStereo, {"108.00", "97999", nullptr, "2.22"}},
      {123457, 3, {22050, 2}, {"257.19", "61728", nullptr, "2.80"}},
  };
  for (const Case& c : from_bytes)
    ExpectTexts(calc::LoopFromBytes(c.given, c.bars, c.format), c.expected, "bytes " + Context(c));

  // Eight seconds for four bars are 2 s a bar, hence 120; the frames are seconds times rate, cut
  // to a whole number, as in 0.333 x 11025 = 3671.3.
  const Case from_seconds[] = {
      {8, 4, kCdStereo, {"120.00", "352800", "1411200", nullptr}},
      {2.22f, 1, kCdStereo, {"108.11", "97902", "391608", nullptr}},
      {1.5f, 1, {96000, 2}, {"160.00", "144000", "288000", nullptr}},
      {0.333f, 1, {11025, 2}, {"720.72", "3671", "7342", nullptr}},
  };
  for (const Case& c : from_seconds)
    ExpectTexts(calc::LoopFromSeconds(c.given, c.bars, c.format), c.expected, "seconds " + Context(c));
}

TEST(LoopLengthTest, ZeroNegativeAndNonFiniteInputsGiveDefinedTexts) {
  // A zero tempo makes the bar infinitely long, which has no text, while an infinite tempo makes
  // it zero long, which does. Negative input keeps its sign throughout. Seconds are not limited to
  // 32 bits, so they print in full where frames and bytes saturate.
  const Case from_tempo[] = {
      {0, 1, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      {0, 0, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      {kNaN, 1, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      {kInf, 1, kCdStereo, {nullptr, "0", "0", "0.00"}},
      {-120, 1, kCdStereo, {nullptr, "-88200", "-352800", "-2.00"}},
      {120, -2, kCdStereo, {nullptr, "-176400", "-705600", "-4.00"}},
      {120, kNaN, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      {120, kInf, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      {120, -kInf, kCdStereo, {nullptr, kNo.c_str(), kNo.c_str(), kNo.c_str()}},
      // Lengths beyond 32 bits saturate rather than wrap.
      {0.001f, 1, {96000, 4}, {nullptr, "2147483647", "2147483647", "239999.98"}},
      {120, 1e30f, kCdStereo, {nullptr, "2147483647", "2147483647", "2000000030094932439753377710080.00"}},
      {120, -1e30f, kCdStereo, {nullptr, "-2147483648", "-2147483648", "-2000000030094932439753377710080.00"}},
      // A bar beyond 32 bits (6144000000 bytes) in a loop of a fraction of a bar is within them.
      {0.015f, 0.015f, {96000, 4}, {nullptr, "23039999", "92159997", "240.00"}},
  };
  for (const Case& c : from_tempo) ExpectTexts(calc::LoopFromTempo(c.given, c.bars, c.format), c.expected, Context(c));

  // Zero frames would need an infinite tempo, so only the tempo loses its value. Infinite frames
  // do the reverse: the tempo falls to 0 and the lengths have no text.
  const Case from_samples[] = {
      {0, 1, kCdStereo, {kNo.c_str(), nullptr, "0", "0.00"}},
      {88200, 0, kCdStereo, {"0.00", nullptr, "352800", "2.00"}},
      {-88200, 1, kCdStereo, {"-120.00", nullptr, "-352800", "-2.00"}},
      {kNaN, 1, kCdStereo, {kNo.c_str(), nullptr, kNo.c_str(), kNo.c_str()}},
      {kInf, 1, kCdStereo, {"0.00", nullptr, kNo.c_str(), kNo.c_str()}},
      {1e30f, 1, kCdStereo, {"0.00", nullptr, "2147483647", "22675736245426770375868416.00"}},
  };
  for (const Case& c : from_samples)
    ExpectTexts(calc::LoopFromSamples(c.given, c.bars, c.format), c.expected, "samples " + Context(c));

  ExpectTexts(calc::LoopFromBytes(0, 1, kCdStereo), {kNo.c_str(), "0", nullptr, "0.00"}, "bytes 0");
  // Dividing by minus infinity gives a negative zero, and the text keeps its sign.
  ExpectTexts(calc::LoopFromBytes(-kInf, 1, kCdStereo), {"-0.00", kNo.c_str(), nullptr, kNo.c_str()}, "bytes -inf");
  ExpectTexts(calc::LoopFromSeconds(0, 1, kCdStereo), {kNo.c_str(), "0", "0", nullptr}, "seconds 0");
  ExpectTexts(calc::LoopFromSeconds(kNaN, 1, kCdStereo), {kNo.c_str(), kNo.c_str(), kNo.c_str(), nullptr},
              "seconds nan");
  // The tempo here is a tiny negative number, not zero, that rounds to "-0.00".
  ExpectTexts(calc::LoopFromSeconds(-1e30f, 1, kCdStereo), {"-0.00", "-2147483648", "-2147483648", nullptr},
              "seconds -1e30");
}

TEST(LoopLengthTest, ABarChangeDoublesOrHalvesOncePerWholeBarAndAtLeastOnce) {
  // The whole bars in the difference count the steps: 1 to 4.9 is 3.9 bars, so three doublings
  // take 120 to 960. A difference under one bar still takes one step, as 1 to 1.5 gives 240, but
  // equal bars take none.
  const struct {
    float tempo, old_bars, new_bars, expected;
  } cases[] = {
      {120, 1, 3, 480},    {480, 3, 1, 120}, {120, 1, 1.5f, 240}, {120, 1, 1, 120},   {120, 2, 1.5f, 60},
      {120, 1, 4.9f, 960}, {120, 1, -1, 30}, {120, 1, 0, 60},     {-120, 1, 2, -240}, {0, 1, 5, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::TempoForBarChange(c.tempo, c.old_bars, c.new_bars), c.expected)
        << c.tempo << " from " << c.old_bars << " to " << c.new_bars;
}

// Each of these would never end if the repetition ran until the bar difference fell below 1:
// a float of 1e9 or more stays the same when 1 is subtracted.
TEST(LoopLengthTest, AHugeBarChangeEndsAtTheValueDoublingOrHalvingNoLongerChanges) {
  // Doubling settles at infinity and halving at zero, so the number of useful steps is bounded by
  // the float range: 120 overflows after 122 doublings, and the smallest denormal after 277. Zero
  // and infinity are settled from the start and come back unchanged.
  const struct {
    float tempo, old_bars, new_bars, expected;
  } cases[] = {
      {120, 1, 1e30f, kInf},
      {120, 1e30f, 1, 0},
      {120, 1, 1e9f, kInf},
      {120, 1e9f, 1, 0},
      {-120, 1, 1e9f, -kInf},
      {kInf, 1e9f, 1, kInf},
      {0, 1, 1e30f, 0},
      {120, 1, kInf, kInf},
      {120, kInf, 1, 0},
      {120, -kInf, kInf, kInf},
      {std::numeric_limits<float>::denorm_min(), 1, 1e30f, kInf},
  };
  for (const auto& c : cases)
    EXPECT_EQ(calc::TempoForBarChange(c.tempo, c.old_bars, c.new_bars), c.expected)
        << c.tempo << " from " << c.old_bars << " to " << c.new_bars;
  // NaN differs even from itself, so a stop test by equality alone would not end this case, and
  // EXPECT_EQ could not check its result.
  EXPECT_TRUE(std::isnan(calc::TempoForBarChange(kNaN, 1, 1e30f)));
  // No bar count compares with NaN: the tempo stays.
  EXPECT_EQ(calc::TempoForBarChange(120, 1, kNaN), 120);
  EXPECT_EQ(calc::TempoForBarChange(120, kNaN, 1e30f), 120);
}

TEST(LoopLengthTest, BarButtonsStepOneBarAndStopAtOneOnTheWayDown) {
  // A step up adds a bar and doubles the tempo; a step down takes one away and halves it, but only
  // from above 1, so 1.5 may go to 0.5 while 1 and 0.5 stay. At 1e30 adding 1 leaves the float as
  // it is, yet the tempo still doubles.
  const struct {
    bool up;
    float bars, tempo, expected_bars, expected_tempo;
  } cases[] = {
      {true, 1, 120, 2, 240},          {true, 0.5f, 100, 1.5f, 200},  {true, 1e30f, 120, 1e30f, 240},
      {true, kInf, 2e38f, kInf, kInf}, {false, 2, 240, 1, 120},       {false, 1, 120, 1, 120},
      {false, 1.5f, 100, 0.5f, 50},    {false, 0.5f, 100, 0.5f, 100}, {false, -3, 100, -3, 100},
  };
  for (const auto& c : cases) {
    calc::BarStep step = c.up ? calc::OneBarMore(c.bars, c.tempo) : calc::OneBarLess(c.bars, c.tempo);
    EXPECT_EQ(step.bars, c.expected_bars) << (c.up ? "up from " : "down from ") << c.bars;
    EXPECT_EQ(step.tempo, c.expected_tempo) << (c.up ? "up from " : "down from ") << c.bars;
  }
  // NaN is not greater than 1, so the step down leaves both bars and tempo alone.
  calc::BarStep nan = calc::OneBarLess(kNaN, 120);
  EXPECT_TRUE(std::isnan(nan.bars));
  EXPECT_EQ(nan.tempo, 120);
}

}  // namespace
