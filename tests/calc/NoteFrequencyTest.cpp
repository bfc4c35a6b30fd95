/*
 * Compares note frequencies, their overtones and the note nearest to a frequency with fixed
 * tables, mostly as the text shown to the user. A fundamental from NoteFrequency goes into
 * OvertoneFrequency, which multiplies it by the index plus one, and RealText prints the product
 * with two decimals. Later tests pass their own reference frequency for note 69; at 440 the result
 * must equal that of the call without one.
 */
#include "calc/NoteFrequency.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/NumberText.h"

namespace {

std::string Overtone(int note, std::int32_t index) {
  return calc::RealText(calc::OvertoneFrequency(calc::NoteFrequency(note), index));
}

// The texts follow from rounding the fundamental to a float once and every overtone once more.
TEST(NoteFrequencyTest, FundamentalAndTheSevenOvertones) {
  const struct {
    int note;
    const char* fundamental;
    std::array<const char*, calc::kOvertoneCount> overtones;
  } cases[] = {
      {0, "8.18", {"16.35", "24.53", "32.70", "40.88", "49.05", "57.23", "65.41"}},
      {9, "13.75", {"27.50", "41.25", "55.00", "68.75", "82.50", "96.25", "110.00"}},
      {60, "261.63", {"523.25", "784.88", "1046.50", "1308.13", "1569.75", "1831.38", "2093.00"}},
      {69, "440.00", {"880.00", "1320.00", "1760.00", "2200.00", "2640.00", "3080.00", "3520.00"}},
      {127, "12543.85", {"25087.71", "37631.56", "50175.41", "62719.27", "75263.12", "87806.98", "100350.83"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calc::RealText(calc::NoteFrequency(c.note)), c.fundamental) << c.note;
    // Overtones count from 1 and the array from 0: overtone 1 of note 69 is 2 × 440 = 880.00,
    // stored at position 0.
    for (int k = 1; k <= calc::kOvertoneCount; ++k)
      EXPECT_EQ(Overtone(c.note, k), c.overtones[size_t(k - 1)]) << c.note << " overtone " << k;
  }
}

TEST(NoteFrequencyTest, FreeOvertoneOfAnyIndex) {
  // The factor is the index plus one, so 0 gives the fundamental, -1 gives zero and -2 the negated
  // fundamental. The lowest index gives -2147483647 × 440 = -944892804680, which as a float
  // becomes the -944892805120 shown.
  const struct {
    int note;
    std::int32_t index;
    const char* text;
  } cases[] = {
      {69, 8, "3960.00"},
      {0, 8, "73.58"},
      {127, 8, "112894.68"},  // in double precision throughout it would be 112894.69
      {69, 0, "440.00"},
      {69, -1, "0.00"},
      {69, -2, "-440.00"},
      {69, 2147483647, "944892805120.00"},  // the index plus one does not overflow
      {69, -2147483647 - 1, "-944892805120.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Overtone(c.note, c.index), c.text) << c.note << " index " << c.index;
}

}  // namespace

namespace {

// Against a4 × 2^((n − 69) / 12), worked out apart from the program and rounded as a float.
TEST(NoteFrequencyTest, EveryNoteFollowsTheA4Reference) {
  // Some rows can be checked by hand: note 81 is an octave above 69, so 415 doubles to 830, and
  // its seventh overtone is 8 × 830 = 6640.
  const struct {
    float a4;
    int note;
    const char* fundamental;
    const char* seventh_overtone;
  } cases[] = {
      {415, 69, "415.00", "3320.00"},     {415, 60, "246.76", "1974.08"},      {415, 0, "7.71", "61.69"},
      {415, 127, "11831.13", "94649.08"}, {415, 81, "830.00", "6640.00"},      {432, 60, "256.87", "2054.95"},
      {432, 57, "216.00", "1728.00"},     {442, 60, "262.81", "2102.52"},      {442, 127, "12600.87", "100806.97"},
      {443, 69, "443.00", "3544.00"},     {443, 0, "8.23", "65.85"},           {440.5f, 60, "261.92", "2095.38"},
      {440, 60, "261.63", "2093.00"},     {440, 127, "12543.85", "100350.83"},
  };
  for (const auto& c : cases) {
    const float fundamental = calc::NoteFrequency(c.note, c.a4);
    EXPECT_EQ(calc::RealText(fundamental), c.fundamental) << c.a4 << " note " << c.note;
    EXPECT_EQ(calc::RealText(calc::OvertoneFrequency(fundamental, 7)), c.seventh_overtone) << c.a4 << " " << c.note;
  }
  // At 440 the reference changes no bit of any note.
  for (int note = 0; note < 128; ++note) EXPECT_EQ(calc::NoteFrequency(note, 440), calc::NoteFrequency(note));
}

TEST(NoteFrequencyTest, AReferenceThatIsNoPositiveNumberGivesNoFrequency) {
  // Comparing texts also works should the frequency be NaN, which would not equal even itself.
  for (float a4 : {0.0f, -440.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_EQ(calc::RealText(calc::NoteFrequency(69, a4)), calc::kNoValueText) << a4;
}

TEST(NoteFrequencyTest, TheNearestNoteAndTheCentsOfAFrequency) {
  // A cent is a hundredth of a semitone: 453.2 lies about 51 cents above note 69, so note 70 is
  // nearer, at -49. Notes stop at 0 and 127, and beyond them the cents grow past 50: 1e6 stays at
  // note 127 with +7580.
  const struct {
    float frequency;
    float a4;
    int note;
    const char* cents;
  } cases[] = {
      {446, 440, 69, "+23 cents"},     {440, 440, 69, "0 cents"},      {415, 440, 68, "-1 cents"},
      {452, 440, 69, "+47 cents"},     {453.2f, 440, 70, "-49 cents"}, {466.16f, 440, 70, "0 cents"},
      {261.63f, 440, 60, "0 cents"},   {442, 442, 69, "0 cents"},      {430, 432, 69, "-8 cents"},
      {1e6f, 440, 127, "+7580 cents"}, {1, 440, 0, "-3638 cents"},     {8.1f, 440, 0, "-16 cents"},
  };
  for (const auto& c : cases) {
    const calc::NearestNote nearest = calc::NoteNearest(c.frequency, c.a4);
    EXPECT_EQ(nearest.note, c.note) << c.frequency << " at " << c.a4;
    EXPECT_EQ(calc::CentsText(nearest.cents), c.cents) << c.frequency << " at " << c.a4;
  }
}

}  // namespace
